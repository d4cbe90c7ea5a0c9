#pragma once

class QKeyEvent;

// Tab, Backtab, Return and the keypad's Enter: the keys with which the user leaves a field
// or a cell and commits what it holds.
bool kvzIsLeavingKey(const QKeyEvent* event);
