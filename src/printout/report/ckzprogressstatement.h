#pragma once

#include <QString>

// The statement over the progress items of one type whose company exists, with
// their description and date.
QString progressWithCompanyStatement(int type);
