// Draws models, templates and scenes onto a contact sheet, for whoever is making them.

#include <fmt/core.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "desktop/render/png.h"
#include "desktop/render/renderer.h"
#include "desktop/window/offscreen_context.h"
#include "engine/data/content.h"
#include "engine/graphics/model_recipe.h"
#include "engine/ui/sprite.h"
#include "gallery/showroom.h"
#include "game/core/register.h"

namespace holdout {
namespace {

struct Angle {
    float pitch;
    float yaw;
};

// The keys are also the values that --view accepts. The icon entry can have empty angles because
// Picture returns before it looks them up.
const std::map<std::string, Angle> kViews{{"portrait", {22, 208}}, {"game", {48, 208}}, {"front", {8, 180}},
                                          {"side", {8, 90}},       {"back", {30, 20}},  {"icon", {}}};

struct Request {
    std::string file;
    std::vector<std::string> names;
    std::string view = "portrait";
    int frames = 0;
    int side = 300;
    std::array<float, 2> at{};
    float distance = 65;
    bool cheap = false;
    bool night = false;
};

std::vector<std::string> Matching(const Content& content, const std::vector<std::string>& patterns) {
    std::vector<std::string> known = content.Names<Object>();
    for (const auto& more : {content.Names<ModelRecipe>(), content.SceneNames()})
        known.insert(known.end(), more.begin(), more.end());
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        const size_t before = names.size();
        std::ranges::copy_if(known, std::back_inserter(names), [&](const std::string& name) {
            // Checks the names gathered so far, which grow while the copy runs, so a name that is
            // both a template and a model is taken once.
            return fnmatch(pattern.c_str(), name.c_str(), 0) == 0 && std::ranges::count(names, name) == 0;
        });
        // A pattern that found nothing new is kept as it stands, so that something outside the
        // known lists, such as a part line, still reaches Picture.
        if (names.size() == before && std::ranges::count(names, pattern) == 0) names.push_back(pattern);
    }
    return names;
}

Pixels Picture(const Request& request, const std::string& name, Showroom& showroom, Renderer& renderer) {
    const Content& content = showroom.GetApp().GetContent();
    if (request.view == "icon")
        return renderer.Portray(content, {name, content.FindTemplate(name) != nullptr}, request.side);
    // Exhibit has to come before TurnToNight, which uses the sun without a check; Exhibit adds one
    // where the world has none.
    showroom.Exhibit(name, request.frames);
    if (request.night) showroom.TurnToNight();
    if (content.FindScene(name) == nullptr) {
        showroom.Frame(kViews.at(request.view).pitch, kViews.at(request.view).yaw);
        return renderer.Capture(showroom.GetApp(), request.side, request.side);
    }
    // A scene takes its pitch from the game view whatever view was asked for, and its picture
    // ignores the requested side.
    showroom.LookAt({request.at[0], 0, request.at[1]}, kViews.at("game").pitch, request.distance);
    return renderer.Capture(showroom.GetApp(), 1280, 720);
}

Pixels Sheet(const std::vector<Pixels>& pictures) {
    // Needs at least one picture, which Run makes sure of. Every cell is as large as the greatest
    // width and the greatest height.
    const int width = std::ranges::max_element(pictures, {}, &Pixels::width)->width;
    const int height = std::ranges::max_element(pictures, {}, &Pixels::height)->height;
    const int count = static_cast<int>(pictures.size());
    // Aims at a sheet half as wide again as it is high. Ten pictures of 300 by 300 give sqrt(15),
    // about 3.9, so 4 columns and (10 + 3) / 4 = 3 rows: 1200 by 900. For a single picture the
    // root rounds up to 2, and min brings it back to 1.
    const int columns = std::min(count, static_cast<int>(std::ceil(std::sqrt(1.5 * count * height / width))));
    Pixels sheet(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < pictures[i].height; ++y) {
            // A picture smaller than its cell sits in the upper left corner. With 4 columns,
            // picture 5 goes to column 1 of row 1, both counted from 0.
            std::copy_n(&pictures[i].At(0, y), pictures[i].width,
                        &sheet.At(i % columns * width, i / columns * height + y));
        }
    }
    return sheet;
}

void Run(const Request& request) {
    const Content content(GameRegistry(), ReadSourceFiles(ShippedDataFolder()));
    for (const std::string& problem : content.Problems()) fmt::print(stderr, "data/{}\n", problem);
    // The renderer draws in this context, so it is made first and, by the order of declaration,
    // destroyed last.
    const OffscreenContext context;
    Renderer renderer(request.cheap ? Quality::Cheap : Quality::Rich);
    Showroom showroom(content);
    std::vector<Pixels> pictures;
    for (const std::string& name : Matching(content, request.names)) {
        // A name that gives no model costs only its own picture; other exceptions end the run.
        try {
            pictures.push_back(Picture(request, name, showroom, renderer));
        } catch (const ModelError& error) {
            fmt::print(stderr, "{}: {}\n", name, error.what());
        }
    }
    // This is also true of an empty list, so Sheet gets neither an empty list nor a greatest width
    // of zero to divide by.
    if (std::ranges::all_of(pictures, &Pixels::IsEmpty)) throw std::runtime_error("there is nothing to draw");
    SavePng(Sheet(pictures), request.file);
}

}  // namespace
}  // namespace holdout

int main(int argc, char** argv) try {
    holdout::Request request;
    CLI::App options("Draws models, templates and scenes onto a contact sheet.");
    options.add_option("file", request.file, "The PNG to write")->required();
    options.add_option("names", request.names, "Templates, models, part lines or scenes; * matches names")->required();
    // IsMember compares with the map's keys, so the lookup in Picture finds whatever passes here.
    options.add_option("--view", request.view)->check(CLI::IsMember(holdout::kViews));
    options.add_option("--frames", request.frames, "How long each has been moving");
    options.add_option("--side", request.side, "Pixels for each model")->check(CLI::Range(16, 2048));
    options.add_option("--at", request.at, "The x and z that a scene's camera looks at");
    options.add_option("--distance", request.distance, "How far away a scene's camera is");
    options.add_flag("--cheap", request.cheap, "Draw as a computer without a graphics processor does");
    options.add_flag("--night", request.night);
    // On bad arguments or a call for help this returns from main by itself, without reaching the
    // handler below.
    CLI11_PARSE(options, argc, argv);
    holdout::Run(request);
} catch (const std::exception& failure) {
    fmt::print(stderr, "holdout-gallery: {}\n", failure.what());
    return 1;
}
