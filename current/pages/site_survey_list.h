// What the two survey workers share on Win32: the driver library as a SurveyDriver, the survey
// lists' images, and the list rows. Rows are written by messages to the list, so that a worker
// thread may write them as well as the window thread.
#pragma once

#include <windows.h>

#include <string>

#include "current/pages/site_survey_run.h"

class CImageList;
class CListCtrl;

class SvlSurveyDriver : public SurveyDriver {
public:
    int SiteSurvey(SiteSurveyEntry* table, unsigned char* done) override;
    bool RadioOn() override;
    SurveyLink Link() override;
};

// The driver both survey workers ask: the driver library, or the one a test set. nullptr
// restores the driver library.
void SetSurveyDriver(SurveyDriver* driver);
SurveyDriver& CurrentSurveyDriver();

// The link as the driver reports it. The SSID is read into a buffer larger than the field and
// terminated, so that an over-long one is seen as such and matches no entry.
SurveyLink ReadSurveyLink();

// The survey lists' images (16 by 16): ad hoc, infrastructure, the spare picture and the mark of
// the joined network, which is also overlay kSurveyJoinedOverlay.
constexpr int kSurveyJoinedOverlay = 1;
void CreateSurveyImageList(CImageList& images);

// Sets up a survey list: the survey images (made on first use), the nine columns with the page's
// widths (`heading` reads each heading's key of the page's section with its English default) and
// full-row selection.
void SetUpSurveyList(CListCtrl& list, CImageList& images, const int (&widths)[kSurveyColumnCount],
                     const SurveyTextReader& heading);

// Empties the list, clears its hot item and shows the one waiting row.
void ShowSurveyWaitingRow(HWND list, const std::string& text);
// Inserts row `row` with the SSID and the network type as image; the joined network's row gets
// the overlay and becomes the hot item.
void InsertSurveyRow(HWND list, int row, const SiteSurveyEntry& entry, bool joined);
void SetSurveyCell(HWND list, int row, int column, const std::string& text);
