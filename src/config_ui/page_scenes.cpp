/*
 * The scenes page's logic: handlers registered in the constructor send list, button, static and
 * track-bar notifications to methods that write straight into the current scenario's enabled
 * flags, the global options and the current scene. g_scenesPageReady is set near the end of
 * OnInitDialog. Until then the list and selection methods return at once. g_selectedScene
 * remembers the last selection for the author link.
 */
#include "config_ui/page_scenes.h"

#include <string>

#include "catalogue/current_scenario.h"
#include "catalogue/scenario.h"
#include "platform/shell_execute.h"
#include "resources/resource_ids.h"
#include "resources/web_links.h"
#include "scene/current_scene.h"
#include "scene/scene.h"
#include "settings/options.h"

// Zero until OnInitDialog has set up the controls; FillSceneList, SyncEnabledFromChecks,
// OnSceneSelected, AllOn and AllOff do nothing while it is zero.
int g_scenesPageReady = 0;
// OnSceneSelected stores only indices of zero or more, so a negative value here means no selection
// yet, which OnAuthorClicked tests.
int g_selectedScene = -1;

using namespace res;
using namespace dlg;

namespace {
// A null text from the scenario becomes an empty string, so controls and replaceScene never
// receive null.
const char* orEmpty(const char* s) { return s ? s : ""; }
}  // namespace

CPage1::CPage1(Toolkit& toolkit) : CDialog(IDD_SCENES_PAGE, toolkit) {
    OnCommand(IDC_SCENE_LIST, LBN_SELCHANGE, [this] { OnSceneSelected(); });
    // A check mark changed without a change of selection (a click on its box
    // or the space bar) reaches the enabled flags at once.
    OnCommand(IDC_SCENE_LIST, CLBN_CHKCHANGE, [this] { SyncEnabledFromChecks(); });
    OnCommand(IDC_ALL_ON, BN_CLICKED, [this] { AllOn(); });
    OnCommand(IDC_ALL_OFF, BN_CLICKED, [this] { AllOff(); });
    // Keyboard moves of the track bars take effect as a mouse release does.
    for (int code : {NM_RELEASEDCAPTURE, TRBN_KEYCHANGE}) {
        // The same handler serves the mouse release and the keyboard move; it answers 0 because
        // these notifications expect no refusal.
        OnNotify(IDC_WIND, code, [this] { OnWindChanged(); return LRESULT(0); });
        OnNotify(IDC_FREQUENCY, code, [this] { OnFrequencyChanged(); return LRESULT(0); });
    }
    OnCommand(IDC_CHANGE_PICTURE, BN_CLICKED, [this] { OnChangePicture(); });
    OnCommand(IDC_AUTHOR, STN_CLICKED, [this] { OnAuthorClicked(); });
    OnCommand(IDC_GET_MORE, BN_CLICKED, [this] { OnGetMore(); });
}

void CPage1::DoDataExchange() {
    DDX_Control(IDC_SCENE_LIST, m_list);
    DDX_Control(IDC_PREVIEW_AREA, m_previewArea);
    DDX_Control(IDC_WIND, m_wind);
    DDX_Control(IDC_FREQUENCY, m_frequency);
    DDX_Control(IDC_CHANGE_PICTURE, m_changePicture);
    DDX_Control(IDC_TITLE, m_title);
    DDX_Control(IDC_DESCRIPTION, m_description);
    DDX_Control(IDC_AUTHOR, m_author);
}

BOOL CPage1::OnInitDialog() {
    CDialog::OnInitDialog();
    // Frequency runs from 1 to 9; the range is set before the stored value is placed in it.
    m_frequency.SetRange(1, 9, TRUE);
    m_frequency.SetPos(g_options.changeFrequency);
    m_changePicture.SetCheck(g_options.changeSkyDuring ? BST_CHECKED : BST_UNCHECKED);
    // The frequency only matters while pictures change.
    m_frequency.EnableWindow(m_changePicture.GetCheck() == BST_CHECKED);
    // The wind opens where the settings have it.
    m_wind.SetRange(0, 100, TRUE);
    m_wind.SetPos(g_options.xSpeed);
    // The author reads as a link: blue, with a hand cursor.
    m_author.SetTextColor(0, 0, 255);
    m_author.SetHandCursor(true);
    // Set only after every control is bound and set up, and just before FillSceneList, which would
    // return early without it.
    g_scenesPageReady = 1;
    FillSceneList();
    return TRUE;
}

void CPage1::FillSceneList() {
    if (!g_scenesPageReady) return;
    // The list is emptied before the scenario is checked, so with no scenario it stays empty.
    m_list.ResetContent();
    Scenario* s = currentScenario;
    if (!s) return;
    // Entries are added in scenario order, so list index i is scenario index i; the second pass
    // sets the check marks by that index.
    for (int i = 0; i < s->count(); ++i) m_list.AddString(orEmpty(s->path(i)));
    for (int i = 0; i < s->count(); ++i) m_list.SetCheck(i, s->isEnabled(i) != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CPage1::SyncEnabledFromChecks() {
    if (!g_scenesPageReady || !currentScenario) return;
    // Every mark is copied, whichever one changed; the list is read up to the scenario's count, so
    // it relies on FillSceneList having built one entry per scene.
    for (int i = 0; i < currentScenario->count(); ++i) currentScenario->setEnabled(i, m_list.GetCheck(i));
}

void CPage1::OnSceneSelected() {
    if (!g_scenesPageReady || !currentScenario) return;
    const int s = m_list.GetCurSel();
    // A negative answer means nothing is selected; the texts and preview then stay as they were.
    if (s < 0) return;
    g_selectedScene = s;
    m_title.SetWindowText(orEmpty(currentScenario->title(s)));
    m_description.SetWindowText(orEmpty(currentScenario->description(s)));
    m_author.SetWindowText(orEmpty(currentScenario->author(s)));
    replaceScene(currentScene, orEmpty(currentScenario->path(s)));
    // The flags are synced here too, so a selection also commits any pending check-mark changes.
    SyncEnabledFromChecks();
}

void CPage1::AllOn() {
    if (!g_scenesPageReady || !currentScenario) return;
    // The mark and the scenario's flag are set together in the same pass, so nothing waits on a
    // check-mark notification.
    for (int i = 0; i < m_list.GetCount(); ++i) {
        m_list.SetCheck(i, BST_CHECKED);
        currentScenario->setEnabled(i, 1);
    }
}

void CPage1::AllOff() {
    if (!g_scenesPageReady || !currentScenario) return;
    for (int i = 0; i < m_list.GetCount(); ++i) {
        m_list.SetCheck(i, BST_UNCHECKED);
        currentScenario->setEnabled(i, 0);
    }
}

void CPage1::OnWindChanged() {
    // The setting changes in memory at once; the running scene is updated only when one exists.
    g_options.xSpeed = m_wind.GetPos();
    if (currentScene) currentScene->setWindFromSlider(g_options.xSpeed);
}

void CPage1::OnChangePicture() {
    // The slider is enabled exactly when the box is checked, the same rule OnInitDialog applies.
    const bool on = m_changePicture.GetCheck() == BST_CHECKED;
    m_frequency.EnableWindow(on);
    g_options.changeSkyDuring = on ? 1 : 0;
}

void CPage1::OnFrequencyChanged() { g_options.changeFrequency = m_frequency.GetPos(); }

void CPage1::OnAuthorClicked() {
    // Before any selection there is no author to go to.
    if (g_selectedScene < 0 || !currentScenario || !currentScenario->author(g_selectedScene)) return;
    // The address is built from the author text of the last selected scene; the check above leaves
    // a scene without an author doing nothing.
    std::string address = authorPageAddress(currentScenario->author(g_selectedScene));
    ShellExecuteA(GetSafeHwnd(), nullptr, address.c_str(), nullptr, nullptr, 0);
}

// The gallery of further scenes is on the web site only.
void CPage1::OnGetMore() { ShellExecuteA(nullptr, "open", GalleryUrl, nullptr, nullptr, SW_SHOWNORMAL); }
