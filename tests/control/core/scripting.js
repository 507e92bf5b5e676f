// Drives the control from JScript, which passes everything by value and has arrays of its own.
var failures = 0;

function expect(what, actual, expected) {
  if (actual === expected) return;
  WScript.Echo(what + ": expected " + expected + ", got " + actual);
  ++failures;
}

function throws(call) {
  try {
    call();
  } catch (error) {
    return true;
  }
  return false;
}

var korvo = new ActiveXObject("KORVO50.KorvoCtrl.1");
korvo.SaveRedlineOnExit = false;
korvo.OpenWithRedline = 0;
korvo.DrawingName = new ActiveXObject("Scripting.FileSystemObject")
                        .GetAbsolutePathName(WScript.Arguments(0));
expect("ReDraw", korvo.ReDraw(), 0);

korvo.BackColor = 0x80000005;
expect("a system colour", korvo.BackColor >>> 0, 0x80000005);
expect("numbers as text", korvo.ZoomScale("0", "2"), 0);
expect("null for a number", throws(function() { korvo.ZoomIn(null); }), true);

var name;
expect("outputs by value", korvo.GetLayerInfo(0, name, 0, 0, 0), 0);
expect("and their failure", korvo.GetLayerInfo(-1, name, 0, 0, 0), -211);

expect("arrays", korvo.AddRedPolyLine(3, [10, 20.5, "30"], [10, 40, 10]), 0);
expect("too short an array", korvo.AddRedPolyLine(3, [10, 20], [10, 40, 10]), -123);
expect("no array", throws(function() { korvo.AddRedPolyLine(1, {}, [1]); }), true);

// Turning an argument into a number runs the script, which takes the drawing away.
var meddler = {
  valueOf: function() {
    korvo.DrawingName = WScript.ScriptFullName;
    korvo.ReDraw();
    return 1;
  }
};
expect("a meddling argument", korvo.AddRedPolyLine(2, [1, meddler], [1, 2]), -123);

if (failures == 0) WScript.Echo("All checks passed");
