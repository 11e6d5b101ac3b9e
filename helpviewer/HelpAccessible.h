// The help window as a screen reader finds it: a window, a document in it, links in the document.
#pragma once

// The window is named by its title; the page is a read-only document named by its topic, with its
// text, caret and selection, and each link between topics is a link that can be followed. Called
// before the first help window is made, so that no other description of it is remembered.
void InstallHelpAccessibility();
