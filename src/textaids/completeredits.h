#pragma once

#include <QStringList>

// The auto-text editor's changes of one list, applied to the list as stored now: texts that
// another field or another copy of the program wrote since the editor read the list stay.
namespace CompleterEdits {

// loaded: the list as the editor read it; edited: the editor's list; stored: the list as stored
// now. Texts the editor deleted go, its new and changed texts stand in its order, and so do the
// loaded texts it kept, unless another writer deleted them meanwhile. Texts stored meanwhile come
// first, where a learned text goes.
QStringList applied(const QStringList& loaded, const QStringList& edited, const QStringList& stored);

} // namespace CompleterEdits
