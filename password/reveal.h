// The generate action: a press on the generate button plays a 100-step reveal driven by
// RevealTimer, drawing a fresh password into the password field at every step.
//
// The reveal keeps no data of its own: it runs exactly while RevealTimer runs, and its progress is
// the value of RevealProgress, one step per tick up to the bar's maximum; the tick that finds the
// bar full ends the reveal and gives the bar its resting colours. A press during a reveal only
// adds one step at once, so a reveal never draws more passwords than the maximum. Its end is
// announced to screen readers through the status line ("Passwort mit 20 Zeichen erzeugt"),
// without a change to what the line shows.
//
// When the desktop asks for no animations, a press shows the end at once: one password, the bar
// full and then at rest, the same announcement, and no timer left running. The bar's colours,
// running and at rest, and the copy and save buttons' come from the palette (flat_palette.h).
//
// When the random source fails no password is shown: the reveal ends, the field is emptied, the
// copy and save buttons go back to their disabled look, and one message says so.
#pragma once

#include "toolkit/core/ids.h"

namespace password {

// One step: moves the focus off the length field (so that its rules correct it), then draws a
// password of the length it gives into PasswordField and enables the copy and save buttons.
void GeneratePassword();
void EnableResultButtons();
// Gives CopyButton or SaveButton its colours in the current palette: the usable look while it is
// enabled, the light caption before the first password.
void ColorResultButton(tk::ControlId button);

// Bound to all events of GenerateButton; acts on a left-button press.
int GenerateButtonEvents();
// Bound to RevealTimer of MainWindow; also called once directly at each press.
int RevealTimerTick();

}  // namespace password
