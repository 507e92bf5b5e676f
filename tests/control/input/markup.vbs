' Adds, modifies, enumerates and saves markup as a web page would. The argument is a DXF
' drawing, named with forward slashes.
Option Explicit
Dim files, drawing, redlineFile, korvo, failures, xs, ys, id

Sub Check(what, actual, expected)
  If actual <> expected Then
    WScript.Echo what & " gave " & actual & ", not " & expected
    failures = failures + 1
  End If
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

Sub OpenDrawing
  Set korvo = NewControl()
  korvo.SaveRedlineOnExit = False
  Check "AddRedLine without a drawing", korvo.AddRedLine(0, 0, 9, 9), -123
  korvo.DrawingName = drawing
  Check "ReDraw", korvo.ReDraw(), 0
End Sub

failures = 0
drawing = Replace(WScript.Arguments(0), "/", "\")  ' with slashes it would be a URL
Set files = CreateObject("Scripting.FileSystemObject")
redlineFile = "C:\Temp\" & Replace(Mid(drawing, InStrRev(drawing, "\") + 1), ".dxf", ".rmf")
If files.FileExists(redlineFile) Then files.DeleteFile redlineFile
xs = Array(10, 50, 90)
ys = Array(10, 60.0, "20")

OpenDrawing
Check "AddRedLine", korvo.AddRedLine(0, 0, 9, 9), 0
Check "AddRedPolyLine", korvo.AddRedPolyLine(3, xs, ys), 1
Check "AddRedCircle", korvo.AddRedCircle(50, 50, 20), 2
Check "AddRedCloud", korvo.AddRedCloud(50, 50, 30), 3
Check "AddRedBox", korvo.AddRedBox(5, 5, 40, 40), 4
Check "AddRedText", korvo.AddRedText(5, 5, 90, 40, "First"), 5
Check "AddRedHighlight", korvo.AddRedHighlight(5, 5, 40, 40), 6
Check "AddRedLeader", korvo.AddRedLeader(2, xs, Array(5, 6)), 7
Check "AddRedFreehandCloud", korvo.AddRedFreehandCloud(3, xs, ys), 8
Check "a single point", korvo.AddRedPolyLine(1, 7, 8), 9
Check "more than one point", korvo.AddRedPolyLine(2, 7, 8), -123
Check "more than the array", korvo.AddRedLeader(30000, xs, ys), -123

Check "ModifyRedLine", korvo.ModifyRedLine(0, 1, 1, 8, 8), 0
Check "ModifyRedPolyLine", korvo.ModifyRedPolyLine(1, 2, xs, ys), 0
Check "ModifyRedCircle", korvo.ModifyRedCircle(2, 40, 40, 10), 0
Check "ModifyRedCloud", korvo.ModifyRedCloud(3, 40, 40, 10), 0
Check "ModifyRedBox", korvo.ModifyRedBox(4, 1, 1, 8, 8), 0
Check "ModifyRedText", korvo.ModifyRedText(5, 1, 1, 80, 80, "Second"), 0
Check "ModifyRedHighlight", korvo.ModifyRedHighlight(6, 1, 1, 8, 8), 0
Check "ModifyRedLeader", korvo.ModifyRedLeader(7, 3, xs, ys), 0
Check "ModifyRedFreehandCloud", korvo.ModifyRedFreehandCloud(8, 0, xs, ys), 0
Check "ModifyRedLiningColor", korvo.ModifyRedLiningColor(0, RGB(0, 0, 255)), 0
Check "ModifyRedBox on a line", korvo.ModifyRedBox(0, 1, 1, 8, 8), -11
Check "DeleteRedline", korvo.DeleteRedline(9), 0
Check "SaveRedline", korvo.SaveRedline(), 1

korvo.EnableRedlining = False
Check "GetRedlineCount while redlining is off", korvo.GetRedlineCount(), -123
Check "DeleteAllRedlining while redlining is off", korvo.DeleteAllRedlining(), 0

OpenDrawing
Check "GetRedlineCount after reopening", korvo.GetRedlineCount(), 9
For id = 0 To 8
  Check "EnumerateRedline " & id, korvo.EnumerateRedline(id), 101 + id
Next
files.DeleteFile redlineFile

If failures = 0 Then WScript.Echo "All checks passed."
