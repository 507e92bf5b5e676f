#pragma once

// Styles that the dialog templates share.

#define MODAL_DIALOG (DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
#define PROPERTY_PAGE (DS_CONTROL | WS_CHILD)

#define DRAWN_LIST (LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP)
// Shows a value that can be copied but not changed.
#define VALUE_FIELD (ES_READONLY | ES_AUTOHSCROLL)
