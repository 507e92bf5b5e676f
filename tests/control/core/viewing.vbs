' Drives the control as a script does: without a window, and with variants for every output.
Option Explicit

Dim failures, files, path, korvo, infinity, nan
failures = 0
' Numbers that are no values, as this script engine computes them.
infinity = 1E308 * 10
nan = (-1) ^ 0.5

Sub Expect(what, actual, expected)
  If actual = expected Then Exit Sub
  WScript.Echo what & ": expected " & expected & ", got " & actual
  failures = failures + 1
End Sub

' The length in the drawing of a stretch of 50 pixels.
Function Span()
  Dim distance, text
  Expect "MeasureDistance", korvo.MeasureDistance(0, 10, 10, 40, 50, distance, text), 0
  Span = distance
End Function

Sub ExpectSpan(what, expected)
  Expect what, Abs(Span() / expected - 1) < 0.001, True
End Sub

' A diagonal of 990 by 990 units on the layer WALLS, in a view that is 99 units high and wide.
Sub WriteDrawing()
  Dim file, groups
  groups = "0 SECTION 2 HEADER 9 $ACADVER 1 AC1009 0 ENDSEC 0 SECTION 2 TABLES " & _
    "0 TABLE 2 VPORT 0 VPORT 2 *ACTIVE 70 0 10 0 20 0 11 1 21 1 12 49.5 22 49.5 " & _
    "16 0 26 0 36 1 40 99 41 1 42 50 72 100 0 ENDTAB " & _
    "0 TABLE 2 LTYPE 0 LTYPE 2 CONTINUOUS 70 0 73 0 0 ENDTAB " & _
    "0 TABLE 2 LAYER 0 LAYER 2 0 70 0 62 7 6 CONTINUOUS " & _
    "0 LAYER 2 WALLS 70 0 62 3 6 CONTINUOUS 0 ENDTAB 0 ENDSEC " & _
    "0 SECTION 2 ENTITIES 0 LINE 8 WALLS 10 0 20 0 11 990 21 990 0 ENDSEC 0 EOF "
  Set file = files.CreateTextFile(path, True)
  file.Write Replace(groups, " ", vbCrLf)
  file.Close
End Sub

' A device is neither read nor fetched, so the answer comes at once.
Sub CheckDevices()
  Dim name
  For Each name In Array("C:\temp\com1.dwg", "AUX")
    korvo.DrawingName = name
    Expect "ReDraw of " & name, korvo.ReDraw(), -123
  Next
End Sub

Sub CheckOpening()
  Dim version
  Expect "GetLayerCount without a drawing", korvo.GetLayerCount(), -123
  Expect "ReDraw without a drawing", korvo.ReDraw(), -123
  korvo.DrawingName = path
  Expect "ZoomExtents before reading", korvo.ZoomExtents(0), -123
  Expect "ReDraw", korvo.ReDraw(), 0
  Expect "GetDrawingVersion", korvo.GetDrawingVersion(version), 0
  Expect "version", version, "AC1009"
End Sub

Function IsFiniteNumber(value)
  Dim text
  text = UCase(CStr(value))
  IsFiniteNumber = InStr(text, "NAN") = 0 And InStr(text, "INF") = 0
End Function

' Whatever a script hands over, every answer is a result code and every number that comes back is
' finite. A number that is no value is refused, a property keeps its value, and a view goes no
' deeper than world and screen can follow.
Sub CheckExtremes(where)
  Dim value, step, answer, x, y, z, distance, text, scale
  For Each value In Array(nan, infinity, -infinity)
    Expect where & "ZoomScale by " & value, korvo.ZoomScale(0, value), -123
    Expect where & "ZoomWindow to " & value, korvo.ZoomWindow(0, value, value, 10, 10), -123
    Expect where & "SetViewPoint " & value, korvo.SetViewPoint(0, value, value, value), -123
    Expect where & "SetLimits " & value, korvo.SetLimits(value, 0, 10, 10), -123
    Expect where & "Pan by " & value, korvo.Pan(0, value, 0), -123
    Expect where & "MeasureDistance to " & value, _
      korvo.MeasureDistance(0, 0, 0, value, 0, distance, text), -123
    x = value : y = 0 : z = 0
    Expect where & "SelectPoint at " & value, korvo.SelectPoint(x, y, z), -123
    scale = korvo.Ltscale
    korvo.Ltscale = value
    Expect where & "Ltscale after " & value, korvo.Ltscale, scale
    korvo.QtextMode = False
    korvo.QtextMode = value
    Expect where & "QtextMode after " & value, korvo.QtextMode, False
    Expect where & "ShowBlock with " & value, korvo.ShowBlock(0, value), -123
  Next
  Expect where & "ZoomScale by 1e17", korvo.ZoomScale(0, 1E17), -123
  Expect where & "Pan by 1e15", korvo.Pan(0, 1E15, 1E15), -123
  Expect where & "Pan by 1e300", korvo.Pan(0, 1E300, 1E300), -123
  For Each value In Array(2, 0.5)
    For step = 1 To 1100
      answer = korvo.ZoomScale(0, value)
      If answer <> 0 And answer <> -123 Then Expect where & "ZoomScale step", answer, 0
    Next
    answer = korvo.MeasureDistance(0, 10, 10, 40, 50, distance, text)
    Expect where & "measuring after zooming by " & value, answer = 0 Or answer = -123, True
    If answer = 0 Then
      Expect where & "the distance", IsFiniteNumber(distance) And distance > 0, True
      Expect where & "its text", InStr(UCase(text), "NAN") + InStr(UCase(text), "INF"), 0
    End If
    x = 49 : y = 49 : z = 0
    answer = korvo.SelectPoint(x, y, z)
    If answer = 0 Then
      Expect where & "the point", IsFiniteNumber(x) And IsFiniteNumber(y) And IsFiniteNumber(z), True
    End If
    korvo.RestoreVPort 0
  Next
End Sub

Sub CheckTables()
  Dim name, font, color, layer, linetype, frozen, thickness, elevation
  Expect "GetLayerCount", korvo.GetLayerCount(), 2
  Expect "SetLayerInfo", korvo.SetLayerInfo(1, -5, 0, 1), 0
  Expect "GetLayerInfo", korvo.GetLayerInfo(1, name, color, linetype, frozen), 0
  Expect "layer", name & " " & color & " " & linetype & " " & frozen, "WALLS -5 0 1"
  Expect "a layer too far", korvo.GetLayerInfo(2, name, color, linetype, frozen), -211
  Expect "a line type too far", korvo.GetLineTypeInfo(korvo.GetLTypeCount(), name), -215
  Expect "a style too far", korvo.GetStyleInfo(korvo.GetStyleCount(), name, font), -216
  Expect "the name after failures", name, "WALLS"

  Expect "SetEntityAttributes", korvo.SetEntityAttributes(0, 1, 0, 4, 2, 3), 0
  korvo.GetEntityAttributes 0, layer, linetype, color, thickness, elevation
  Expect "entity", layer & linetype & color & thickness & elevation, "10423"
End Sub

' Without a window the control draws on 99 by 99 pixels, less a thin margin.
Sub CheckZooms()
  Dim whole
  whole = Span()
  Expect "the file's view", Abs(whole - 50) < 2.5, True
  Expect "ZoomPrevious at the start", korvo.ZoomPrevious(0), -214
  Expect "ZoomIn", korvo.ZoomIn(0), 0
  ExpectSpan "zoomed in", whole / 2
  Expect "ZoomScale", korvo.ZoomScale(0, 0.125), 0
  ExpectSpan "scaled", whole * 4
  Expect "ZoomPrevious", korvo.ZoomPrevious(0), 0
  ExpectSpan "the previous view", whole / 2
  Expect "ZoomExtents", korvo.ZoomExtents(0), 0
  Expect "the extents", Span() >= 500, True
  Expect "RestoreVPort", korvo.RestoreVPort(0), 0
  ExpectSpan "restored", whole

  Expect "a negative scale", korvo.ZoomScale(0, -1), -123
  Expect "a viewport too far", korvo.ZoomIn(1), -212
  Expect "a window within a pixel", korvo.ZoomWindow(0, 10.7, 10, 10.2, 50), -123
End Sub

Sub CheckViews()
  Dim x, y, z, whole
  whole = Span()
  Expect "CreateNamedView", korvo.CreateNamedView(0, "whole"), 0
  Expect "the same name again", korvo.CreateNamedView(0, "WHOLE"), -2

  Expect "ZoomWindow", korvo.ZoomWindow(0, 0, 0, 20, 20), 0
  x = 49 : y = 49 : z = 0
  Expect "SelectPoint", korvo.SelectPoint(x, y, z), 0
  Expect "the top left corner", Abs(x - 10) < 2.5 And Abs(y - 89) < 2.5, True

  Expect "DisplayNamedView", korvo.DisplayNamedView(0, "whole"), 0
  ExpectSpan "the named view", whole
  Expect "RemoveNamedView", korvo.RemoveNamedView("whole"), 0
  Expect "a removed view", korvo.DisplayNamedView(0, "whole"), -1

  Expect "SetPerspectiveMode", korvo.SetPerspectiveMode(0, 1), 0
  Expect "and again", korvo.SetPerspectiveMode(0, 1), 0
  Expect "GetPerspectiveMode", korvo.GetPerspectiveMode(0), 1
  Expect "ZoomWindow in perspective, without a message", korvo.ZoomWindow(0, 0, 0, 20, 20), -123
  korvo.SetPerspectiveMode 0, 0
End Sub

Sub CheckMeasuringAndModes()
  Dim distance, text
  korvo.Units = 4
  korvo.MeasureDistance 0, 0, 0, 30, 0, distance, text
  Expect "feet and inches", Left(text, 4), "2' 6"
  Expect "measuring nowhere", korvo.MeasureDistance(3, 0, 0, 1, 1, distance, text), -212

  Expect "SetTileMode(2)", korvo.SetTileMode(2), -123
  Expect "SetTileMode(-1)", korvo.SetTileMode(-1), 0
  Expect "DrawingMode", korvo.DrawingMode, -1
  Expect "SetActiveVPort on the paper", korvo.SetActiveVPort(0), -212
End Sub

' A script that stops at an error says nothing, so one without the control says so itself.
Function NewControl()
  On Error Resume Next
  Set NewControl = CreateObject("KORVO50.KorvoCtrl.1")
  If Err Then
    WScript.Echo "Cannot create KORVO50.KorvoCtrl.1 (" & Err.Description & ")"
    WScript.Quit 1
  End If
End Function

Set files = CreateObject("Scripting.FileSystemObject")
path = files.BuildPath(files.GetSpecialFolder(2).Path, files.GetTempName() & ".dxf")
WriteDrawing
Set korvo = NewControl()
korvo.SaveRedlineOnExit = False
CheckExtremes "without a drawing: "
CheckDevices
CheckOpening
CheckZooms
CheckViews
CheckTables
CheckExtremes ""
CheckMeasuringAndModes
Set korvo = Nothing
files.DeleteFile path
If failures = 0 Then WScript.Echo "All checks passed"
