/*
 * Sorts a scene request by its name into a match, a preview or an ordinary scene and runs the load
 * as a routine on an object that is kept across loads. All three kinds end in Follow, which waits
 * frame by frame and logs the outcome. A match first unloads the previews. The routines share
 * level_load_, through which matches and previews are turned away while a match is loading;
 * ordinary scenes do not look at it.
 */
#include "game/foundation/scene_loader_wrapper.h"

#include <vector>

#include "game/foundation/string_tools.h"

namespace holdout {
namespace {

constexpr std::string_view kPrefix = "[SceneLoaderWrapper]";
constexpr std::string_view kOrdinaryKind = "сцены";

// Has no behaviour, as the routines only need a component to run on.
class SceneLoadRunner final : public Component {};

std::string_view FileStem(std::string_view path) {
    // Without a slash the search gives npos, and npos + 1 wraps to 0, so a bare name stays whole.
    // "Maps/Level3.unity" becomes "Level3".
    path.remove_prefix(path.find_last_of("/\\") + 1);
    return path.substr(0, path.rfind('.'));
}

std::string_view NameOf(LoadMode mode) { return mode == LoadMode::Single ? "Single" : "Additive"; }

}  // namespace

SceneLoaderWrapper::SceneLoaderWrapper(App& app) : scenes_(app.Get<Scenes>()), log_(app.Get<Log>()) {
    Object& home = app.GetWorld().Create("SceneLoaderWrapper");
    scenes_.KeepAcrossLoads(home);
    runner_ = home.AddComponent<SceneLoadRunner>();
}

void SceneLoaderWrapper::LoadScene(std::string_view name_or_path, LoadMode mode) {
    if (name_or_path.empty()) return log_.Error("{} Имя сцены для загрузки не может быть пустым!", kPrefix);
    // Owns its strings, because the routine goes on after the caller's view may be gone.
    const Request request{std::string(FileStem(name_or_path)), std::string(name_or_path), mode};
    // The search minds case, so "Sublev2" does not count as a "Level". A name with both words is
    // treated as a match.
    if (Contains(request.name, "Level")) {
        runner_->Run(LoadLevel(request));
    } else if (Contains(request.name, "Sublev")) {
        runner_->Run(LoadPreview(request));
    } else {
        runner_->Run(LoadOrdinary(request));
    }
}

Routine SceneLoaderWrapper::LoadLevel(Request request) {
    if (IsLevelLoading()) {
        log_.Warning("{} Уже идет загрузка уровня. Запрос на загрузку '{}' проигнорирован.", kPrefix, request.name);
        co_return;
    }
    // Stands in for the load until the previews are gone.
    level_load_ = std::make_shared<SceneOperation>();
    has_level_failed_ = false;
    log_.Info("{} Запрос на загрузку LEVEL: '{}'. Выгрузка существующих Sublev...", kPrefix, request.name);
    co_await UnloadPreviews();
    log_.Info("{} Загрузка LEVEL '{}' в режиме {}...", kPrefix, request.name, NameOf(request.mode));
    // A null result ends the loading state at once; Follow logs it and the check below reports the
    // failure.
    level_load_ = scenes_.Load(request.name, request.mode);
    Routine follow = Follow(level_load_, request, "Level сцены", "LEVEL сцена");
    co_await follow;
    if (scenes_.IsLoaded(request.name)) co_return;
    has_level_failed_ = true;
    OnLevelFailed.Raise();
}

Routine SceneLoaderWrapper::UnloadPreviews() {
    std::vector<Operation> unloads;
    for (const std::string& name : scenes_.LoadedNames()) {
        if (!Contains(name, "Sublev")) continue;
        log_.Info("{} Найден Sublev для выгрузки: {}", kPrefix, name);
        if (Operation unload = scenes_.Unload(name)) {
            unloads.push_back(unload);
        } else {
            log_.Warning("{} Не удалось начать выгрузку для {}", kPrefix, name);
        }
    }
    // Waits only after the unloads have all been started, so they overlap instead of queuing.
    for (const Operation& unload : unloads) co_await WaitForOperation(*unload);
    log_.Info("{} {}", kPrefix, unloads.empty() ? "Загруженных Sublev не найдено." : "Все Sublev выгружены.");
}

Routine SceneLoaderWrapper::LoadPreview(Request request) {
    if (IsLevelLoading()) {
        log_.Warning("{} Запрос на загрузку Sublev '{}' отклонен, т.к. идет загрузка Level.", kPrefix, request.name);
    } else if (scenes_.IsLoaded(request.name)) {
        log_.Info("{} Sublev '{}' уже загружен. Пропуск.", kPrefix, request.name);
    } else {
        log_.Info("{} Загрузка SUBLEV '{}' (Additive)...", kPrefix, request.name);
        // A preview sits beside the lobby whatever mode the caller asked for.
        request.mode = LoadMode::Additive;
        Routine follow = Follow(scenes_.Load(request.name, request.mode), request, "Sublev сцены", "SUBLEV сцена");
        co_await follow;
    }
}

// Not a coroutine itself: the load starts during the call, and the routine handed back is
// Follow's.
Routine SceneLoaderWrapper::LoadOrdinary(Request request) {
    log_.Info("{} Загрузка обычной сцены '{}' в режиме {}...", kPrefix, request.name, NameOf(request.mode));
    return Follow(scenes_.Load(request.name, request.mode), request, kOrdinaryKind, "Сцена");
}

// The two views are used again after the wait, so callers must pass text that lasts, such as
// literals.
Routine SceneLoaderWrapper::Follow(Operation load, Request request, std::string_view kind, std::string_view title) {
    if (load == nullptr) {
        log_.Error("{} Не удалось НАЧАТЬ загрузку {}: {}", kPrefix, kind, request.path);
        co_return;
    }
    co_await WaitForOperation(*load);
    // An ordinary scene loaded alone may have been replaced already, which is no failure of its load.
    const bool is_replaceable = kind == kOrdinaryKind && request.mode == LoadMode::Single;
    if (is_replaceable || scenes_.IsLoaded(request.name)) {
        log_.Info("{} {} '{}' успешно загружена.", kPrefix, title, request.name);
    } else {
        log_.Error("{} Не удалось ЗАВЕРШИТЬ загрузку {}: {}", kPrefix, kind, request.path);
    }
}

// Holds only a reference, so the caller must keep the operation alive until it is done. One that
// is already done costs no frame.
Routine SceneLoaderWrapper::WaitForOperation(const SceneOperation& operation) {
    while (!operation.done) co_await NextFrame();
}

}  // namespace holdout
