/*
 * Reads the header section into DrawingHeaderVars, one untagged field after another. Each table
 * gives its fields in stream order with the kind of read that takes them, so a field left out or
 * read as another kind shifts all that follow. DecodeDwg runs the tables over its own copy of the
 * reader, and Realign may move that copy between the switches and the settings. A section that
 * ends early shows only in the final result.
 */
#include "reader13/dwg/dwg_header.h"

#include "reader/header_lookup.h"
#include "reader13/dwg/dwg_fields.h"

namespace korvo {
namespace {

using namespace dwg_field;
using Vars = DrawingHeaderVars;

// Nothing here is kept, but texts and bit doubles vary in length, so they must be read to find
// what follows.
constexpr DwgField<Vars> kPreamble[] = {
    Skip<&CBitReader::ReadBitDouble, 4>,
    Skip<&CBitReader::ReadText, 4>,
    Skip<&CBitReader::ReadSizedLong, 2>,
    Skip<&CBitReader::ReadBitShort>,
};

constexpr DwgField<Vars> kSwitches[] = {
    Bits<&Vars::dimaso, &Vars::dimsho>,
    Skip<&CBitReader::ReadBit>,
    Bits<&Vars::plinegen, &Vars::orthomode, &Vars::regenmode, &Vars::fillmode, &Vars::qtextmode,
         &Vars::psltscale, &Vars::limcheck, &Vars::blipmode, &Vars::handling, &Vars::skpoly,
         &Vars::angdir, &Vars::splframe, &Vars::attreq, &Vars::attdia, &Vars::mirrtext,
         &Vars::worldview>,
    Skip<&CBitReader::ReadBit>,
    Bits<&Vars::tilemode, &Vars::plimcheck, &Vars::visretain, &Vars::delobj, &Vars::dispsilh>,
    Skip<&CBitReader::ReadBit>,
    Shorts<&Vars::saveimages, &Vars::dragmode, &Vars::treedepth>,
};

// Paper space comes ahead of model space; both give base point, extents, limits, elevation and UCS
// in that order.
constexpr DwgField<Vars> kSettings[] = {
    Shorts<&Vars::lunits, &Vars::luprec, &Vars::aunits, &Vars::auprec, &Vars::osmode,
           &Vars::attmode, &Vars::coords, &Vars::pdmode, &Vars::pickstyle, &Vars::userivar1,
           &Vars::userivar2, &Vars::userivar3, &Vars::userivar4, &Vars::userivar5,
           &Vars::splinesegs, &Vars::surfu, &Vars::surfv, &Vars::surftype, &Vars::surftab1,
           &Vars::surftab2, &Vars::splinetype, &Vars::shadedge, &Vars::shadedif, &Vars::unitmode,
           &Vars::maxactvp>,
    Skip<&CBitReader::ReadBitShort>,  // ISOLINES
    Shorts<&Vars::cmljust>,
    Skip<&CBitReader::ReadBitShort>,  // TEXTQLTY
    Doubles<&Vars::ltscale, &Vars::textsize, &Vars::tracewid, &Vars::sketchinc, &Vars::filletrad,
            &Vars::thickness, &Vars::angbase, &Vars::pdsize, &Vars::plinewid, &Vars::userrvar1,
            &Vars::userrvar2, &Vars::userrvar3, &Vars::userrvar4, &Vars::userrvar5, &Vars::chamfera,
            &Vars::chamferb, &Vars::chamferc, &Vars::chamferd>,
    Skip<&CBitReader::ReadBitDouble>,  // FACETRES
    Doubles<&Vars::cmlscale, &Vars::celtscale>,
    Texts<&Vars::menu>,
    Skip<&CBitReader::ReadSizedLong, 8>,  // four times, each in days and milliseconds
    Shorts<&Vars::cecolor>,
    Handles<&Vars::handseed, &Vars::hclayer, &Vars::htextstyle, &Vars::hceltype, &Vars::hdimstyle,
            &Vars::hcmlstyle>,

    Points<&Vars::pinsbase, &Vars::pextmin, &Vars::pextmax>,
    RawPoints<&Vars::plimmin, &Vars::plimmax>,
    Skip<&CBitReader::ReadBitDouble>,  // PELEVATION
    Points<&Vars::pucsorg, &Vars::pucsxdir, &Vars::pucsydir>,
    Handles<&Vars::hpucsname>,

    Points<&Vars::insbase, &Vars::extmin, &Vars::extmax>,
    RawPoints<&Vars::limmin, &Vars::limmax>,
    Doubles<&Vars::elevation>,
    Points<&Vars::ucsorg, &Vars::ucsxdir, &Vars::ucsydir>,
    Handles<&Vars::hucsname>,
};

constexpr DwgField<Vars> kDimensionFormats[] = {
    Bits<&Vars::dimsd1, &Vars::dimsd2>,
    Chars<&Vars::dimtolj, &Vars::dimjust, &Vars::dimfit>,
    Bits<&Vars::dimupt>,
    Chars<&Vars::dimtzin, &Vars::dimaltz, &Vars::dimalttz, &Vars::dimtad>,
    Shorts<&Vars::dimunit, &Vars::dimaunit, &Vars::dimdec, &Vars::dimtdec, &Vars::dimaltu,
           &Vars::dimalttd>,
    Handles<&Vars::hdimtxsty>,
};

// Hardly anyone changes TREEDEPTH, so another value suggests that the preamble was longer than it
// said. If the usual value turns up a little further on, the switches are read again before it.
void Realign(CBitReader& bits, Vars& header) {
  constexpr int kSearchedBits = 640;
  // 26 single bits leave 30 for the three shorts: 2, 10 and 18, say, for one that is a bare code,
  // one with a byte and one with two.
  constexpr int kSwitchesBits = 7 * 8;
  if (header.treedepth == kDefaultTreeDepth) return;

  // Fields are not aligned to bytes, so each bit offset is tried. Without a match, the reader and
  // the first reading stay as they are.
  for (int shift = 0; shift < kSearchedBits; ++shift) {
    CBitReader probe = bits;
    probe.Advance(shift);
    if (probe.ReadBitShort() != kDefaultTreeDepth) continue;

    const CBitReader behindSwitches = probe;
    // TREEDEPTH is the last switch, so its end is theirs. If the first reading stopped at bit 500
    // and the value is found at shift 40 in 18 bits, the switches end at 558 and start at 502.
    probe.SetPosition(probe.GetPosition() - kSwitchesBits);
    ReadFields(probe, kSwitches, header);
    // The settings start right behind the value found, however many bits the second reading took.
    bits = behindSwitches;
    return;
  }
}

}  // namespace

bool DecodeDwg(CBitReader bits, DrawingHeaderVars& header) {
  ReadFields(bits, kPreamble, header);
  bits.ReadHandle();  // the current viewport
  ReadFields(bits, kSwitches, header);
  Realign(bits, header);
  ReadFields(bits, kSettings, header);
  ReadFields(bits, kDimensionSwitches<Vars>, header);
  ReadFields(bits, kDimensionFormats, header);
  ReadFields(bits, kDimensionSizesAndNames<Vars>, header);
  header.dimsoh = header.dimsah;  // one switch under two names
  header.acadver = kRelease13Version;
  header.dwgcodepage = "Not implimented";
  // When this is false, the record may be partly filled, since no earlier step returns.
  return bits.Ok();
}

}  // namespace korvo
