#pragma once
// Start-up of the script side: the one control observer, which hands every user action to the
// recorder of the macro object the script tab records with.

class CMacro;
class IScriptDataLayer;

// Installs the control observer once and the script tab as tab 273 of the tools page (call
// before the application object runs its window).
void RegisterScriptPages();
// The macro object and data layer the observer hands actions to (null: none); the script tab
// sets its own while it exists.
void SetScriptRecordTarget(CMacro* macro, IScriptDataLayer* dataLayer);
