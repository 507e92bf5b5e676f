#pragma once

#include "control/ole/module.h"

// The numbers by which hosts know the control. They never change; res/korvo.idl has them too.
namespace korvo {

inline constexpr TypeLibraryId kKorvoLibrary = {
    {0x7B1C5E40, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}}, 1, 0};
inline constexpr IID kKorvoDispatchId = {
    0x7B1C5E41, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};
inline constexpr IID kKorvoEventsId = {
    0x7B1C5E42, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};
inline constexpr CLSID kKorvoClassId = {
    0x7B1C5E43, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};

inline constexpr CLSID kGeneralPageId = {
    0x7B1C5E44, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};
inline constexpr CLSID kConfigurePageId = {
    0x7B1C5E45, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};
inline constexpr CLSID kLtscalePageId = {
    0x7B1C5E46, 0x4D2A, 0x4F86, {0x9C, 0x3B, 0x6A, 0x0E, 0x52, 0xD4, 0xB7, 0xF1}};

// The properties that are referred to by number outside the dispatch map.
inline constexpr DISPID kDrawingNameProperty = 1;
inline constexpr DISPID kUnitsProperty = 14;
inline constexpr DISPID kEnableHelpProperty = 20;

// The control's own events. The stock ones are DISPID_MOUSEDOWN, DISPID_MOUSEMOVE, DISPID_MOUSEUP
// and DISPID_READYSTATECHANGE.
inline constexpr DISPID kSelectPointEvent = 1;
inline constexpr DISPID kSelectedRedLiningEvent = 2;
inline constexpr DISPID kSelectEntityEvent = 3;
inline constexpr DISPID kHelpEvent = 4;

}  // namespace korvo
