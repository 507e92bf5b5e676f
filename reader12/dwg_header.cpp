/*
 * Turns the header block of a release-12 drawing into records by way of two offset tables, one for
 * the drawing's variables and one for the viewport settings among the same bytes. ReadFixedFields
 * walks a table and takes each field's width and decoding from the member's type or from the form
 * wrapped round it. ConvertBlock then deals with what a single entry cannot express, such as the
 * menu's name in two pieces or a code page given by number. FromDwgHeader needs no such second
 * pass. Neither function reads the file; both work on the bytes they are given.
 */
#include "reader12/dwg_header.h"

#include "reader/drawing_tables.h"
#include "reader/handle.h"
#include "reader/header_lookup.h"
#include "reader12/fixed_fields.h"

namespace korvo::r12 {
namespace {

using Vars = DrawingHeaderVars;
using Byte = SignedByte<Vars>;
using Days = DaysAndMilliseconds<Vars>;
using Text = PaddedText<Vars>;

// The menu's name is stored in two pieces.
constexpr std::size_t kMenuStartSize = 15;
// The second piece fills the gap between limcheck at 506 and elevation at 553.
constexpr std::size_t kMenuRestOffset = 508;
constexpr std::size_t kMenuRestSize = 45;
constexpr std::size_t kCodePageOffset = 1017;
// The seed follows handling at 1260 and has to end before surfu at 1270.
constexpr std::size_t kHandleSeedOffset = 1262;

// Offsets count from the block's start and each entry is found on its own, so the order does not
// affect the result and gaps need no entry. A member's type sets how many bytes are read, so
// changing a type in DrawingHeaderVars changes what is read here. Byte widens a signed byte, so
// 0xFF gives -1. Days joins two 32-bit numbers, so 43,200,000 milliseconds add 0.5 to the day
// count.
constexpr FixedField<Vars> kVariables[] = {
    {0, Text{&Vars::acadver, 6}},
    {94, &Vars::insbase},
    {118, &Vars::plinegen},
    {120, &Vars::extmin},
    {144, &Vars::extmax},
    {168, &Vars::limmin},
    {184, &Vars::limmax},
    {200, &Vars::viewctr},
    {224, &Vars::viewsize},
    {232, &Vars::snapmode},
    {234, &Vars::snapunit},
    {250, &Vars::snapbase},
    {266, &Vars::snapang},
    {274, &Vars::snapstyle},
    {276, &Vars::snapisopair},
    {278, &Vars::gridmode},
    {280, &Vars::gridunit},
    {296, &Vars::orthomode},
    {298, &Vars::regenmode},
    {300, &Vars::fillmode},
    {302, &Vars::qtextmode},
    {304, &Vars::dragmode},
    {306, &Vars::ltscale},
    {314, &Vars::textsize},
    {322, &Vars::tracewid},
    {330, &Vars::clayer},
    {342, &Vars::psltscale},
    {344, &Vars::treedepth},
    {356, &Vars::lunits},
    {358, &Vars::luprec},
    {360, &Vars::axismode},
    {362, &Vars::axisunit},
    {378, &Vars::sketchinc},
    {386, &Vars::filletrad},
    {394, &Vars::aunits},
    {396, &Vars::auprec},
    {398, &Vars::textstyle},
    {400, &Vars::osmode},
    {402, &Vars::attmode},
    {404, Text{&Vars::menu, kMenuStartSize}},
    {419, &Vars::dimscale},
    {427, &Vars::dimasz},
    {435, &Vars::dimexo},
    {443, &Vars::dimdli},
    {451, &Vars::dimexe},
    {459, &Vars::dimtp},
    {467, &Vars::dimtm},
    {475, &Vars::dimtxt},
    {483, &Vars::dimcen},
    {491, &Vars::dimtsz},
    {499, Byte{&Vars::dimtol}},
    {500, Byte{&Vars::dimlim}},
    {501, Byte{&Vars::dimtih}},
    {502, Byte{&Vars::dimtoh}},
    {503, Byte{&Vars::dimse1}},
    {504, Byte{&Vars::dimse2}},
    {505, Byte{&Vars::dimtad}},
    {506, &Vars::limcheck},
    {553, &Vars::elevation},
    {561, &Vars::thickness},
    {569, &Vars::viewdir},
    {739, &Vars::blipmode},
    {741, Byte{&Vars::dimzin}},
    {742, &Vars::dimrnd},
    {750, &Vars::dimdle},
    {758, Text{&Vars::dimblk, 32}},
    {793, &Vars::coords},
    {795, &Vars::cecolor},
    {797, &Vars::celtype},
    {799, Days{&Vars::tdcreate}},
    {807, Days{&Vars::tdupdate}},
    {815, Days{&Vars::tdindwg}},
    {823, Days{&Vars::tdusrtimer}},
    {831, &Vars::usrtimer},
    {833, &Vars::fastzoom},
    {835, &Vars::skpoly},
    {851, &Vars::angbase},
    {859, &Vars::angdir},
    {861, &Vars::pdmode},
    {863, &Vars::pdsize},
    {871, &Vars::plinewid},
    {879, &Vars::userivar1},
    {881, &Vars::userivar2},
    {883, &Vars::userivar3},
    {885, &Vars::userivar4},
    {887, &Vars::userivar5},
    {889, &Vars::userrvar1},
    {897, &Vars::userrvar2},
    {905, &Vars::userrvar3},
    {913, &Vars::userrvar4},
    {921, &Vars::userrvar5},
    {929, Byte{&Vars::dimalt}},
    {930, Byte{&Vars::dimaltd}},
    {931, Byte{&Vars::dimaso}},
    {932, Byte{&Vars::dimsho}},
    {933, Text{&Vars::dimpost, 16}},
    {949, Text{&Vars::dimapost, 16}},
    {965, &Vars::dimaltf},
    {973, &Vars::dimlfac},
    {981, &Vars::splinesegs},
    {983, &Vars::splframe},
    {985, &Vars::attreq},
    {987, &Vars::attdia},
    {989, &Vars::chamfera},
    {997, &Vars::chamferb},
    {1005, &Vars::mirrtext},
    {1019, &Vars::ucsorg},
    {1043, &Vars::ucsxdir},
    {1067, &Vars::ucsydir},
    {1149, Byte{&Vars::dimtofl}},
    {1150, Text{&Vars::dimblk1, 32}},
    {1183, Text{&Vars::dimblk2, 32}},
    {1216, Byte{&Vars::dimsah}},
    {1217, Byte{&Vars::dimtix}},
    {1218, Byte{&Vars::dimsoxd}},
    {1219, &Vars::dimtvp},
    {1260, &Vars::handling},
    {1270, &Vars::surfu},
    {1272, &Vars::surfv},
    {1274, &Vars::surftype},
    {1276, &Vars::surftab1},
    {1278, &Vars::surftab2},
    {1290, &Vars::flatland},
    {1292, &Vars::splinetype},
    {1296, &Vars::ucsname},
    {1308, &Vars::worldview},
    {1324, &Vars::dimstyle},
    {1329, &Vars::dimclrd},
    {1331, &Vars::dimclre},
    {1333, &Vars::dimclrt},
    {1335, &Vars::shadedge},
    {1337, &Vars::shadedif},
    {1341, &Vars::unitmode},
    {1503, &Vars::dimtfac},
    {1511, &Vars::pucsorg},
    {1535, &Vars::pucsxdir},
    {1559, &Vars::pucsydir},
    {1583, &Vars::pucsname},
    {1585, &Vars::tilemode},
    {1587, &Vars::plimcheck},
    {1589, &Vars::cvport},
    {1591, &Vars::pextmin},
    {1615, &Vars::pextmax},
    {1639, &Vars::plimmin},
    {1655, &Vars::plimmax},
    {1671, &Vars::pinsbase},
    {1705, &Vars::maxactvp},
    {1707, &Vars::dimgap},
    {1715, &Vars::pelevation},
    {1723, &Vars::visretain},
};

// Many of these offsets recur in kVariables, as the same bytes serve both records, and a change to
// one table may be needed in the other. The forms can differ: the snap angle at 266 is kept as
// stored in the variables but goes through DegreesOf here, so a stored 1.5707963 becomes about 90.
constexpr FixedField<VportRecord> kViewSettings[] = {
    {200, &VportRecord::viewCenter},
    {224, &VportRecord::viewHeight},
    {232, &VportRecord::snapOn},
    {234, &VportRecord::snapSpacing},
    {250, &VportRecord::snapBase},
    {266, Radians<VportRecord>{&VportRecord::snapAngle}},
    {274, &VportRecord::snapStyle},
    {276, &VportRecord::snapIsopair},
    {278, &VportRecord::gridOn},
    {280, &VportRecord::gridSpacing},
    {348, &VportRecord::aspectRatio},
    {569, &VportRecord::viewDirection},
    {791, &VportRecord::circleZoom},
    {833, &VportRecord::fastZoom},
    {1091, &VportRecord::viewTarget},
    {1115, &VportRecord::lensLength},
    {1123, Radians<VportRecord>{&VportRecord::twistAngle}},
    {1131, &VportRecord::frontClip},
    {1139, &VportRecord::backClip},
    {1147, &VportRecord::viewMode},
    {1294, &VportRecord::ucsIcon},
};

// The place in the list is the number stored in the file, so names may be added at the end but not
// moved or removed: 2 is iso8859-1, 11 is dos437 and 23 is mac-roman.
constexpr std::string_view kCodePages[] = {
    "undefined", "ascii",     "iso8859-1", "iso8859-2", "iso8859-3", "iso8859-4",
    "iso8859-5", "iso8859-6", "iso8859-7", "iso8859-8", "iso8859-9", "dos437",
    "dos850",    "dos852",    "dos855",    "dos857",    "dos860",    "dos861",
    "dos863",    "dos864",    "dos865",    "dos869",    "dos932",    "mac-roman",
};

// A number past the list's end falls back to entry 0, so 24 gives "undefined". The view points at
// static text and does not expire.
std::string_view CodePageName(std::size_t number) {
  return kCodePages[number < std::size(kCodePages) ? number : 0];
}

}  // namespace

// The table is read first. The later steps test or overwrite what it stored in menu, celtype and
// treedepth, so they cannot move before it.
DrawingHeaderVars ConvertBlock(ByteSpan headerBlock) {
  DrawingHeaderVars header;
  ReadFixedFields(headerBlock, header, kVariables);
  // A first piece that fills all 15 characters may go on in the second, for up to 60 in all. A
  // shorter one ended within its field, so the bytes at 508 are not looked at.
  if (header.menu.size() == kMenuStartSize) {
    header.menu += CursorAt(headerBlock, kMenuRestOffset).FixedText(kMenuRestSize);
  }
  header.dwgcodepage = CodePageName(CursorAt(headerBlock, kCodePageOffset).U16());
  header.handseed = HandleFromBytes(CursorAt(headerBlock, kHandleSeedOffset).Bytes(sizeof(Handle)));
  // The number read at 797 is replaced in place, so this must run only once.
  header.celtype = LinetypeIndexOf(header.celtype);
  // A block that ends before offset 344 also gives zero here, so the default covers a missing
  // field as well as a stored zero.
  if (header.treedepth == 0) header.treedepth = kDefaultTreeDepth;
  return header;
}

// The name, the flags and the corner have no entry in kViewSettings, so they are set by hand and
// the table does not overwrite them. lowerLeft keeps the default of VportRecord.
VportRecord FromDwgHeader(ByteSpan headerBlock) {
  VportRecord vport;
  vport.name = kActiveVportName;
  vport.flags = TableRecord::kReferenced;
  vport.upperRight = {1.0, 1.0};
  ReadFixedFields(headerBlock, vport, kViewSettings);
  return vport;
}

}  // namespace korvo::r12
