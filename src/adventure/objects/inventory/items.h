/*
 * Gives plain int names to the object numbers that serve as keys of the object table and as
 * entries of the carried inventory. Code compares and swaps these numbers directly, so two names
 * with one value mean the same object.
 */
#pragma once

/// The object numbers that code names.
namespace Item {
// Blank is 0, which Obj_Control also uses as the number of an empty selection.
inline constexpr int Blank = 0, Template = 1, Phone = 2, Notes = 3;
/// These numbers, and all between them, share one row of the object table.
inline constexpr int FirstShared = 4, LastShared = 49;
inline constexpr int ShoeKey = 4, Spoon = 5, Eye = 6, Shoes = 14, Firecracker = 15, Steel = 16, Gunpowder = 22,
                     Knife = 23, Skull = 24, EmptySkull = 25, Hay = 27, Flint = 30, BurningHay = 32, FireStriker = 33;
inline constexpr int Flashlight = 101, Revolver = 102, Candle = 103, OldOilLamp = 104, Torch = 105, OilLamp = 106;
inline constexpr int Photograph = 120, Key1 = 121, Key2 = 122, Key3 = 123, AllKeys = 124;
inline constexpr int Notebook = 130, Finger = 131, Kerosene = 132, Diary = 133;
inline constexpr int HardSoap = 304, WetSoap = 311, SoftSoap = 312, Cloth = 666, SoapImpression = 667, File = 670,
                     MetalStrip = 671, DuplicateKey = 672;
inline constexpr int Spaghetti = 778, DirtyPlate = 779, CleanPlate = 780;
inline constexpr int RatPoster = 781, CutPoster = 782, PaperRat = 783, Scissors = 784, CircusSign = 785,
                     RatCircusSign = 786;
// getCapInSoup turns 998 into 999 and adds 1000; openCapsule and closeCapsule then trade 1000 and
// 1001 in place.
inline constexpr int SoupWithCapsule = 998, Soup = 999, Capsule = 1000, OpenCapsule = 1001;
inline constexpr int Croissant = 1031, BittenCroissant = 1032;
}  // namespace Item
