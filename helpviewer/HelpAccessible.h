// The help window as a screen reader finds it: a window, a document in it, links in the document.
#pragma once

class HelpPage;

// The window is named by its title; the page is a read-only document named by its topic, with its
// text and its attributes, caret and selection, and each link between topics is a link that can
// be followed, each heading a heading. Called before the first help window is made, so that no
// other description of it is remembered.
void InstallHelpAccessibility();

// Tab has selected a link or H put the caret on a heading: that part takes the focus for a screen
// reader, which reads it (its text and "link", or "heading").
void TellSelectedPart(HelpPage *page);
// Another topic is shown in the page that has the focus: a screen reader reads its title.
void TellNewTopic(HelpPage *page);
