/*
 * Runs the rounds of the rescue game. StartGame gathers the characters, stores inactive copies of
 * them and hands the originals to InitializeGame, and SwitchPlayer then chooses who is steered.
 * Characters report back through OnPlayerFinish and OnPlayerDie, which end the round when nobody
 * is left or somebody dies. A restart plays the stored copies after copying them afresh. Delays
 * are routines, so restarting or stopping first cancels them. m_isGameRunning tells whether play
 * is on, m_isStarted whether there are copies to restore.
 */
#include "editor/demo/rescue/BlocklingsGame.h"

#include <algorithm>

#include "editor/core/objects/ExposeToEditor.h"
#include "editor/core/root/IVireState.h"
#include "editor/core/services/IOC.h"
#include "editor/demo/rescue/GameCameraFollow.h"
#include "editor/demo/rescue/GameCharacter.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/Text.h"

namespace Quorvex::Blockling {

using Vircom::ExposeToEditor;

namespace {

constexpr float SwitchAfterRescueSeconds = 1.f, EndTextSeconds = 1.5f;
constexpr float CanvasBeyondNearClip = 0.05f; ///< Metres.
constexpr const char* LostText = "Game Over!";
constexpr const char* WonText = "Congratulation! \n You have completed a great game ";

void Show(const Text* text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

void DestroyAll(const BlocklingsGame::Characters& characters) {
    for (const Ref<GameCharacter>& character : characters)
        if (character) Destroy(&character->Object());
}

} // namespace

DEFINE_TYPE(BlocklingsGame) {
    FIELDS(TxtScore, TxtCompleted, TxtTip, BtnReplay, GameUI, CurrentIndex, CameraFollow);
    METHODS(RuntimeAwake, RuntimeStart, OnRuntimeDestroy, OnRuntimeActivate, OnRuntimeDeactivate, OnScenewrightOpened,
            OnScenewrightClosed, RestartGame);
}

void BlocklingsGame::RuntimeAwake() {
    if (!m_instance) {
        m_instance = this;
        return;
    }
    Log::Warning("Another instance of Blocklings game exist");
    Destroy(m_instance);
}

void BlocklingsGame::OnRuntimeDestroy() {
    // OnDestroy calls this as well, so it must bear a second call and an instance that is not the
    // registered one.
    if (m_instance == this) m_instance = nullptr;
}

void BlocklingsGame::OnScenewrightOpened() {
    StopGame();
    m_isGameRunning = false;
}

void BlocklingsGame::OnStart() {
    const Vircom::IVireState* editor = Vircom::IOC::Resolve<Vircom::IVireState>();
    if (GameUI && !Scenes::Find<EventSystem>()) {
        GameUI->GetOrAddComponent<EventSystem>();
        GameUI->GetOrAddComponent<InputModule>();
    }
    if (BtnReplay) BtnReplay->OnClick.Subscribe(this, &BlocklingsGame::RestartGame);
    // Hidden before Run, because StartGame shows it again at the end of the frame.
    if (GameUI) GameUI->SetActive(false);
    // The flag is already set if RuntimeStart came first; Run then drops the waiting StartGame and
    // begins another.
    if (m_isGameRunning || !editor || !editor->IsCreated()) Run();
}

void BlocklingsGame::OnFrame() {
    if (!m_isGameRunning) return;
    if (Input::GetKeyDown(KeyCode::Return)) SwitchPlayer(m_current, 0.f, true);
    else if (Input::GetKeyDown(KeyCode::Backspace)) SwitchPlayer(m_current, 0.f, false);
}

void BlocklingsGame::OnDestroy() { OnRuntimeDestroy(); }

void BlocklingsGame::Run() {
    // Set even if the object is inactive and no routine starts, so that OnStart can still begin
    // the game later.
    m_isGameRunning = true;
    StopAllRoutines();
    if (Object().ActiveInHierarchy()) StartRoutine(StartGame());
}

void BlocklingsGame::SetRunning(bool running) {
    m_isGameRunning = running;
    // Resuming must not give control back once the round is over.
    if (m_current) m_current->SetHandleInput(running && !m_gameOver);
}

Routine BlocklingsGame::StartGame() {
    DestroyStoredCharacters();
    // The search waits for the end of the frame, after the old copies were told to go.
    co_await EndOfFrame{};
    if (GameUI) GameUI->SetActive(true);
    const Characters characters = FindCharacters();
    for (const Ref<GameCharacter>& character : characters) {
        character->Game = this;
        // Must come before the copies are taken: PutIntoPlay sets neither Game nor the active
        // state, so a restored copy relies on what it took from its original.
        character->SetIsActive(true);
    }
    SaveCharactersInInitalState(characters);
    InitializeGame(characters, CurrentIndex);
}

// Skips characters that are marked as destroyed, or that have left and are waiting for their
// removal. Sorting by name fixes the order of switching; it is text order, so "B10" comes before
// "B2".
BlocklingsGame::Characters BlocklingsGame::FindCharacters() {
    Characters found;
    for (GameCharacter* character : Scenes::FindAll<GameCharacter>()) {
        const ExposeToEditor* exposed = character->GetComponent<ExposeToEditor>();
        if (exposed && !exposed->MarkAsDestroyed() && !character->HasLeft()) found.push_back(character);
    }
    std::ranges::stable_sort(found, {}, [](const Ref<GameCharacter>& character) { return character->Object().Name; });
    return found;
}

void BlocklingsGame::SaveCharactersInInitalState(Characters characters) {
    m_storedCharacters.clear();
    for (const Ref<GameCharacter>& character : characters) {
        if (!character) continue;
        SceneObject& original = character->Object();
        const bool wasActive = original.ActiveSelf();
        // Copying an inactive original yields an inactive copy, which does not wake or act while
        // it is stored. The original gets its former state back below.
        original.SetActive(false);
        GameCharacter& copy =
            Instantiate(*character, original.GetTransform().Position(), original.GetTransform().Rotation());
        // FindCharacters sorts by name, so a restored character needs the name of its original.
        copy.Object().Name = original.Name;
        original.SetActive(wasActive);
        for (ExposeToEditor* exposed : copy.GetComponentsInChildren<ExposeToEditor>())
            exposed->SetMarkAsDestroyed(true);
        copy.GetTransform().SetParent(&GetTransform());
        m_storedCharacters.push_back(&copy);
    }
}

void BlocklingsGame::DestroyStoredCharacters() {
    DestroyAll(std::exchange(m_storedCharacters, {}));
    // Without copies RestartGame would have nothing to bring back, and this makes it return at
    // once.
    m_isStarted = false;
}

// Takes the list by value, drops null entries and puts the rest into play. An empty list is a lost
// game from the start.
void BlocklingsGame::InitializeGame(Characters characters, int index) {
    std::erase(characters, nullptr);
    m_isStarted = true;
    m_gameOver = characters.empty();
    if (CameraFollow) SetUpCamera();
    for (const Ref<GameCharacter>& character : characters) PutIntoPlay(*character);
    m_activeCharacters = std::move(characters);
    m_current = nullptr;
    m_score = 0;
    m_total = int(m_activeCharacters.size());

    ShowTexts(!m_gameOver);
    if (m_gameOver) {
        if (TxtCompleted) TxtCompleted->Content = LostText;
        return;
    }
    UpdateScore();
    // With -1 the last CurrentIndex stays, and SwitchPlayer replaces one that is out of range by
    // 0.
    if (index >= 0) CurrentIndex = index;
    SwitchPlayer(nullptr, 0.f, true);
}

void BlocklingsGame::SetUpCamera() {
    m_playerCamera = Scenes::Find<GameCameraFollow>();
    if (!m_playerCamera && Camera::Main()) m_playerCamera = &Camera::Main()->Object().AddComponent<GameCameraFollow>();
    Camera* camera = m_playerCamera ? m_playerCamera->GetComponent<Camera>() : nullptr;
    Canvas* canvas = GetComponentInChildren<Canvas>();
    if (!camera || !canvas) return;
    canvas->Mode = CanvasMode::ScreenCamera;
    canvas->WorldCamera = camera;
    // Just past the near plane, so that the scene hardly gets in front of the UI: a near clip of
    // 0.3 gives 0.35.
    canvas->PlaneDistance = camera->NearClip + CanvasBeyondNearClip;
}

void BlocklingsGame::PutIntoPlay(GameCharacter& character) {
    // Stored copies hang under the game object; in play they become its siblings.
    character.GetTransform().SetParent(GetTransform().Parent());
    character.Object().SetActive(true);
    // Everyone starts without input, and SwitchPlayer then gives it to one.
    character.SetHandleInput(false);
    // FindCharacters accepts no character without this component.
    character.Object().GetOrAddComponent<ExposeToEditor>();
    for (ExposeToEditor* exposed : character.GetComponentsInChildren<ExposeToEditor>(Inactive::Include))
        exposed->SetMarkAsDestroyed(false);
}

void BlocklingsGame::ShowTexts(bool playing) {
    Show(TxtCompleted, !playing);
    Show(TxtScore, playing);
    Show(TxtTip, playing);
}

void BlocklingsGame::UpdateScore() {
    if (TxtScore) TxtScore->Content = fmt::format("Saved : {} / {}", m_score, m_total);
}

// Moves control to the neighbour of `current`, or with null to CurrentIndex at once. The index
// wraps: of three characters, next from 2 gives 3 and so 0, and back from 0 gives -1 and so 2. If
// `current` is not in the list, next leads to the first and back to the last.
void BlocklingsGame::SwitchPlayer(GameCharacter* current, float delay, bool next) {
    std::erase(m_activeCharacters, nullptr);
    if (m_gameOver || m_activeCharacters.empty()) return;
    // The one who reached the goal need not be the one who was being steered.
    if (m_current) m_current->SetHandleInput(false);

    const int count = int(m_activeCharacters.size());
    if (current) {
        current->SetHandleInput(false);
        const auto found = std::ranges::find(m_activeCharacters, Ref(current));
        CurrentIndex =
            (found == m_activeCharacters.end() ? -1 : int(found - m_activeCharacters.begin())) + (next ? 1 : -1);
        if (CurrentIndex < 0) CurrentIndex = count - 1;
    }
    if (CurrentIndex < 0 || CurrentIndex >= count) CurrentIndex = 0;
    m_current = m_activeCharacters[size_t(CurrentIndex)];
    if (current) StartRoutine(ActivatePlayerAfter(delay));
    else ActivatePlayer();
}

Routine BlocklingsGame::ActivatePlayerAfter(float delay) {
    co_await GameSeconds{delay};
    // m_current is read after the wait, so overlapping switches end at the latest choice. If the
    // last character was rescued meanwhile, the game is over and nobody is activated.
    if (!m_gameOver) ActivatePlayer();
}

void BlocklingsGame::ActivatePlayer() {
    if (!m_current) return;
    // While the game is paused the choice stands without input, and SetRunning gives it on
    // resuming.
    if (m_isGameRunning) m_current->SetHandleInput(true);
    if (!m_playerCamera) return;
    m_playerCamera->target = &m_current->GetTransform();
    m_playerCamera->Follow();
    m_current->SetCamera(&m_playerCamera->GetTransform());
}

void BlocklingsGame::OnPlayerFinish(GameCharacter* character) {
    // Counts a character once, and only while it is in play.
    if (m_gameOver || std::ranges::count(m_activeCharacters, Ref(character)) == 0) return;
    ++m_score;
    UpdateScore();
    // The character must still be in the list here, since its neighbour is found from its
    // position. Erasing it may leave CurrentIndex one too high, but the next switch from a listed
    // character works it out again.
    SwitchPlayer(character, SwitchAfterRescueSeconds, true);
    std::erase(m_activeCharacters, character);
    if (IsGameCompleted()) EndGame(WonText);
}

void BlocklingsGame::OnPlayerDie(GameCharacter* character) {
    // One death loses the round, however many were saved.
    if (std::erase(m_activeCharacters, character) > 0) EndGame(LostText);
}

void BlocklingsGame::EndGame(std::string text) {
    m_gameOver = true;
    Show(TxtTip, false);
    for (const Ref<GameCharacter>& character : m_activeCharacters)
        if (character) character->SetHandleInput(false);
    StartRoutine(ShowText(std::move(text)));
}

Routine BlocklingsGame::ShowText(std::string text) {
    co_await GameSeconds{EndTextSeconds};
    // InitializeGame may have begun a new round during the wait.
    if (!m_gameOver) co_return;
    ShowTexts(false);
    if (TxtCompleted) TxtCompleted->Content = text;
}

void BlocklingsGame::RestartGame() {
    if (!m_isStarted) return;
    StopAllRoutines();
    DestroyAll(m_activeCharacters);
    // A list of its own is needed, because the next call refills m_storedCharacters with new
    // copies. They are taken before play begins, so they keep the starting positions for another
    // restart.
    const Characters stored = m_storedCharacters;
    SaveCharactersInInitalState(stored);
    InitializeGame(stored, -1);
}

void BlocklingsGame::StopGame() {
    // Also cancels a StartGame that is still waiting, when there is no round to undo yet.
    StopAllRoutines();
    if (!m_isStarted) return;
    RestartGame();
    // The restored characters stay, and the hidden copies go: the next game starts from what stands in the level.
    for (const Ref<GameCharacter>& character : std::exchange(m_activeCharacters, {})) {
        character->SetIsActive(false);
        character->SetHandleInput(false);
    }
    DestroyStoredCharacters();
    m_current = nullptr;
    // Without a target the camera stays where it is.
    if (m_playerCamera) m_playerCamera->target = nullptr;
    if (GameUI) GameUI->SetActive(false);
}

} // namespace Quorvex::Blockling
