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

// A number that is no value is refused and a property keeps its value; a view goes no deeper than
// world and screen can follow, so measuring in it answers a result code.
function checkExtremes(where) {
  var extremes = [NaN, Infinity, -Infinity];
  for (var i = 0; i < extremes.length; ++i) {
    var value = extremes[i];
    expect(where + "ZoomScale by " + value, korvo.ZoomScale(0, value), -123);
    expect(where + "ZoomWindow to " + value, korvo.ZoomWindow(0, value, 0, 10, 10), -123);
    expect(where + "SetViewPoint " + value, korvo.SetViewPoint(0, 0, value, 1), -123);
    expect(where + "SetLimits " + value, korvo.SetLimits(0, 0, value, 10), -123);
    expect(where + "Pan by " + value, korvo.Pan(0, 0, value), -123);
    expect(where + "MeasureDistance to " + value,
           korvo.MeasureDistance(0, value, 0, 1, 1, 0, ""), -123);
    expect(where + "SelectPoint at " + value, korvo.SelectPoint(value, 0, 0), -123);
    var scale = korvo.Ltscale;
    korvo.Ltscale = value;
    expect(where + "Ltscale after " + value, korvo.Ltscale, scale);
    korvo.EnableLtscale = false;
    korvo.EnableLtscale = value;
    expect(where + "EnableLtscale after " + value, korvo.EnableLtscale, false);
    expect(where + "ShowBlock with " + value, korvo.ShowBlock(0, value), -123);
  }
  expect(where + "ZoomScale by 1e17", korvo.ZoomScale(0, 1e17), -123);
  expect(where + "Pan by 1e15", korvo.Pan(0, 1e15, 1e15), -123);
  expect(where + "Pan by 1e300", korvo.Pan(0, 1e300, 1e300), -123);
  var factors = [2, 0.5];
  for (var f = 0; f < factors.length; ++f) {
    for (var step = 0; step < 1100; ++step) {
      var answer = korvo.ZoomScale(0, factors[f]);
      if (answer != 0 && answer != -123) expect(where + "ZoomScale step", answer, 0);
    }
    var measured = korvo.MeasureDistance(0, 10, 10, 40, 50, 0, "");
    expect(where + "measuring after zooming by " + factors[f], measured == 0 || measured == -123,
           true);
    korvo.RestoreVPort(0);
  }
}

// A script that stops at an error says nothing, so one without the control says so itself.
function newControl() {
  try {
    return new ActiveXObject("KORVO50.KorvoCtrl.1");
  } catch (error) {
    WScript.Echo("Cannot create KORVO50.KorvoCtrl.1 (" + error.message + ")");
    WScript.Quit(1);
  }
}

var korvo = newControl();
korvo.SaveRedlineOnExit = false;
korvo.OpenWithRedline = 0;
checkExtremes("without a drawing: ");
korvo.DrawingName = new ActiveXObject("Scripting.FileSystemObject")
                        .GetAbsolutePathName(WScript.Arguments(0));
expect("ReDraw", korvo.ReDraw(), 0);
checkExtremes("");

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
