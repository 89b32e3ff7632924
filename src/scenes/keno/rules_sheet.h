#pragma once

class RulesPopup;
class SceneObject;

/// Its tabs are "tab-rules" and "tab-paytable"; the rules scroll in "rules-text".
RulesPopup& BuildRulesPopup(SceneObject& parent);
