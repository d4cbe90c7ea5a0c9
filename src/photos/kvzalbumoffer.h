#pragma once

// When the photo window offers to upload a photo album: once at the first OK with 20
// to 79 photos in the document and once more at the first OK with 80 or more. The
// document keeps two flags of the offers made.
struct KVZAlbumOffer
{
    static constexpr int FirstThreshold = 20;
    static constexpr int SecondThreshold = 80;

    bool show = false;
    bool markFirst = false;
    bool markSecond = false;

    // photos is only looked at while the second offer was not made.
    static KVZAlbumOffer decide(int photos, bool firstShown, bool secondShown);
};
