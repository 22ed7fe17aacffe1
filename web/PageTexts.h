#pragma once

// The web page's own texts, in English, each under the key the page knows it
// by; the texts it shares with the desktop calculator carry their keys there.
// Nothing compiles this table: the translation tools read it (for them
// TALLYGLASS_PAGE_TEXT is QT_TRANSLATE_NOOP), and the site's build turns the
// translations into the catalogue the page loads (web/make-catalogue.py).
#define TALLYGLASS_PAGE_TEXT(context, text) text

inline const char* const pageTexts[] = {
    //: The program's one-line description, as in its menu entry.
    //~ web description
    TALLYGLASS_PAGE_TEXT("Page", "Natural frequencies for diagnostic tests"),
    //: Said beside a field when a key or paste is refused. The fields take a point
    //: before the decimals in every language.
    //~ web refusedInput
    TALLYGLASS_PAGE_TEXT("Page", "Only digits and one point, at most 4 characters."),
    //: Ends the legend: %1 is the legend, %2 the words set in bold.
    //~ web groupNote
    TALLYGLASS_PAGE_TEXT("Page", "%1; %2 in parentheses and bold."),
    //~ web groupCases
    TALLYGLASS_PAGE_TEXT("Page", "the cases with the condition"),
    //: The page's button that opens the about box.
    //~ web about
    TALLYGLASS_PAGE_TEXT("Page", "About"),
    //: Closes the help or the about box.
    //~ web close
    TALLYGLASS_PAGE_TEXT("Page", "Close"),
    //: The help box's title; %1 is the program's name.
    //~ web helpTitle
    TALLYGLASS_PAGE_TEXT("Page", "%1 Help"),
    //: %1 is the program's name.
    //~ web emblemText
    TALLYGLASS_PAGE_TEXT("Page", "%1 emblem: the symbols of its display beside its name"),
    //: %1 is the copyright line, %2 the licence's name.
    //~ web licence
    TALLYGLASS_PAGE_TEXT("Page", "%1. Released under the %2 licence."),
    //~ web privacy
    TALLYGLASS_PAGE_TEXT("Page", "This page calculates on your device. It sends nothing anywhere "
                                 "and stores nothing you type."),
    //: Shown beside Calculate when neither form of the calculation could be
    //: loaded (a filter or the browser's settings blocked its files).
    //~ web engineFailed
    TALLYGLASS_PAGE_TEXT("Page", "The calculation could not be loaded: the browser or a network "
                                 "filter blocked its files. Reload the page, or open it in "
                                 "another browser."),
    //: Shown when JavaScript is turned off; the page cannot calculate then.
    //~ web noScript
    TALLYGLASS_PAGE_TEXT("Page", "This page calculates with JavaScript, which is turned off in "
                                 "this browser. Turn it on for this page, or open the page in "
                                 "another browser."),
    //: A toggle button above the grid: pressed, a screen reader reads the grid's
    //: symbols one by one; otherwise it hears the counts sentence.
    //~ web walkSymbols
    TALLYGLASS_PAGE_TEXT("Page", "Read the symbols one by one"),
    //: A toggle button above the grid: the grid at projector size.
    //~ web largeView
    TALLYGLASS_PAGE_TEXT("Page", "Large view"),
    //: A toggle button above the grid: the whole grid shrunk to the window's width.
    //~ web fitWidth
    TALLYGLASS_PAGE_TEXT("Page", "Fit to width"),
    //: Under the grid when it is wider than the window.
    //~ web scrollCue
    TALLYGLASS_PAGE_TEXT("Page", "The grid scrolls sideways: all 50 columns are there."),
    //: Ends the printout. %1 is the date, %2 the program's name and version, %3
    //: the page's address.
    //~ web printedFrom
    TALLYGLASS_PAGE_TEXT("Page", "Printed on %1 from %2, %3"),
    //: Shown when the hosted site's index.html is opened from a folder, where
    //: browsers refuse its scripts. %1 is the single-file edition's file name.
    //~ web openedFromDisk
    TALLYGLASS_PAGE_TEXT("Page", "Opened from a folder, this page cannot start: the browser "
                                 "refuses its scripts there. Open %1 from the same folder "
                                 "instead."),
};
