#include "kvzphotosize.h"

#include "ckzsettings.h"

int KVZPhotoSize::configured()
{
    bool isNumber = false;
    const int size = CKzSettings().value(QLatin1String(SettingsKey), DefaultImageSize).toInt(&isNumber);
    if (!isNumber || size < MinImageSize || size > MaxImageSize)
        return DefaultImageSize;
    return size;
}
