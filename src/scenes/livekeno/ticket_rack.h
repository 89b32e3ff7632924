#pragma once

class LiveKeno;
class LiveKenoTicketHolder;
class SceneObject;

/// The rack along the bottom of a canvas, with "play-now", "add-ticket", "autoplay" and "expand" or
/// "minimize". It also gives `liveKeno` its autoplay icons and hints.
LiveKenoTicketHolder& BuildTicketRack(SceneObject& canvas, LiveKeno& liveKeno);
