#include "kvzalbumoffer.h"

KVZAlbumOffer KVZAlbumOffer::decide(int photos, bool firstShown, bool secondShown)
{
    KVZAlbumOffer offer;
    if (secondShown)
        return offer;
    if (photos < SecondThreshold) {
        if (firstShown || photos < FirstThreshold)
            return offer;
        offer.markFirst = true;
    } else {
        offer.markFirst = true;
        offer.markSecond = true;
    }
    offer.show = true;
    return offer;
}
