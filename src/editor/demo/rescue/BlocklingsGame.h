#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

namespace Quorvex::Blockling {

class GameCameraFollow;
class GameCharacter;

/// The rescue game: the player steers one character at a time and must bring all of them to the goal. It runs in the
/// editor's play mode, while the editor is closed, and in a scene without one.
class BlocklingsGame : public Component {
    DECLARE_TYPE(BlocklingsGame, Component)

public:
    using Characters = std::vector<Ref<GameCharacter>>;

    /// Each of these is optional.
    Ref<Text> TxtScore, TxtCompleted, TxtTip;
    Ref<Button> BtnReplay;
    Ref<SceneObject> GameUI;

    int CurrentIndex = -1;
    bool CameraFollow = true;

    bool IsGameRunning() const { return m_isGameRunning; }
    bool IsGameCompleted() const { return m_activeCharacters.empty(); }

    /// Puts the characters back where they stood when the game began. Does nothing before the first game.
    void RestartGame();
    /// The same, but they stay frozen there, as a part of the level again.
    void StopGame();
    void OnPlayerFinish(GameCharacter* character);
    void OnPlayerDie(GameCharacter* character);
    void SwitchPlayer(GameCharacter* current, float delay, bool next);
    /// `index` is the character to begin with, or -1.
    void InitializeGame(Characters characters, int index);
    void SaveCharactersInInitalState(Characters characters);
    void DestroyStoredCharacters();
    void UpdateScore();
    void ActivatePlayer();

    // The editor's messages.
    void RuntimeAwake();
    void RuntimeStart() { Run(); }
    void OnRuntimeDestroy();
    void OnRuntimeActivate() { SetRunning(true); }
    void OnRuntimeDeactivate() { SetRunning(false); }
    void OnScenewrightOpened();
    void OnScenewrightClosed() { Run(); }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Run();
    void SetRunning(bool running);
    Routine StartGame();
    static Characters FindCharacters();
    void SetUpCamera();
    void PutIntoPlay(GameCharacter& character);
    void ShowTexts(bool playing);
    void EndGame(std::string text);
    Routine ShowText(std::string text);
    Routine ActivatePlayerAfter(float delay);

    static inline Ref<BlocklingsGame> m_instance;

    int m_score = 0, m_total = 0;
    bool m_gameOver = false;
    bool m_isGameRunning = false;
    bool m_isStarted = false; ///< From the first game until it is stopped.
    Characters m_storedCharacters;
    Characters m_activeCharacters;
    Ref<GameCharacter> m_current;
    Ref<GameCameraFollow> m_playerCamera;
};

} // namespace Quorvex::Blockling
