' Lists the layers of a drawing and zooms into it:  cscript //nologo embedding.vbs plan.dwg
Set files = CreateObject("Scripting.FileSystemObject")
On Error Resume Next              ' Wine's cscript stops at an error without a word
Set korvo = CreateObject("KORVO50.KorvoCtrl.1")
If Err Then
  WScript.Echo "Cannot create KORVO50.KorvoCtrl.1 (" & Err.Description & "): register KORVO50.OCX"
  WScript.Quit 1
End If
On Error GoTo 0
korvo.SaveRedlineOnExit = False   ' leave no file behind

korvo.DrawingName = files.GetAbsolutePathName(WScript.Arguments(0))
If korvo.ReDraw() < 0 Then        ' reads the file
  WScript.Echo "Cannot read " & korvo.DrawingName
  WScript.Quit 1
End If

Dim name, colour, lineType, frozen, distance, text
For layer = 0 To korvo.GetLayerCount() - 1
  korvo.GetLayerInfo layer, name, colour, lineType, frozen
  WScript.Echo "Layer " & name & ", colour " & colour
Next

korvo.ZoomExtents 0               ' in the first viewport
korvo.ZoomIn 0
korvo.Units = 2                   ' decimal
korvo.MeasureDistance 0, 0, 0, 50, 0, distance, text
WScript.Echo "50 pixels now span " & text & " units"
