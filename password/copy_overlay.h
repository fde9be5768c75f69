// Copying the password to the clipboard, and the white overlay with its running bar that
// confirms a copy or a save while it puts the workflow's controls out of use.
//
// The overlay keeps no data of its own: it is up exactly while OverlayTimer runs, and its progress
// is the value of CopiedProgress, counted up one per tick to the bar's maximum; the tick after the
// bar is full takes the overlay down. When the desktop asks for no animations, the bar is not
// shown and the overlay stays up for the same ticks. A copy that fails shows no overlay but a
// message, and the password is marked sensitive so that clipboard history and clipboard managers
// leave it out. A screen reader hears what happened ("Passwort wurde in die Zwischenablage
// kopiert", "Datei wurde gespeichert") where the overlay shows its own text.
#pragma once

namespace password {

// Starts OverlayTimer with the period, puts the workflow's controls out of use and shows the
// overlay. The caller sets the text of CopiedLabel right after, with what readers hear of it.
void EnterOverlay(int periodMs);
void LeaveOverlay();

// Bound to all events of CopyButton; acts on a left-button press.
int CopyButtonEvents();
// Bound to OverlayTimer of MainWindow.
int OverlayTimerTick();

}  // namespace password
