/*
 * Turns the words of the command line into an Options value, or throws an ArgumentError that says
 * what is wrong with them. Parse walks the words once, sending the host's own double-dash options
 * to their fields and everything else to the game. Numbers are checked as they are read, while
 * conflicts between options are looked for only after the last word, so the order in which options
 * are given does not matter to them.
 */
#include "harrowfen/Options.h"

#include <charconv>

namespace Host {
namespace {

using Engine::ArgumentError;

// Accepts the text only as a whole. "12x" stops at the x and so fails the comparison with the end,
// while an empty text, a leading space or plus sign, and a number too large for an int also give
// nullopt. A leading minus sign is accepted, so callers must check the range themselves.
std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// 0 and negative numbers get the same message as text that is no number, so a frame limit that is
// set is at least 1.
int ParseFrameCount(std::string_view text) {
    const std::optional<int> count = ParseWholeNumber(text);
    if (!count || *count < 1) {
        throw ArgumentError("--frames needs a whole number above 0, not '" + std::string(text) + "'");
    }
    return *count;
}

// Any int will do, 0 and negative ones included.
int ParseSeed(std::string_view text) {
    const std::optional<int> seed = ParseWholeNumber(text);
    if (!seed) {
        throw ArgumentError("--random-play needs a whole number as its seed, not '" + std::string(text) + "'");
    }
    return *seed;
}

// Reports the first conflict that it finds, so a command line with several shows them one at a
// time.
void CheckCombination(const Options& options) {
    if (options.IsHeadless && options.Screenshot) {
        throw ArgumentError("--screenshot needs a window, so it cannot go with --headless");
    }
    if (options.IsOffline && options.DataFolder) {
        throw ArgumentError("--offline keeps nothing, so it cannot go with --data-dir");
    }
    if (options.RandomSeed && options.Script) {
        throw ArgumentError("--random-play and --script would both play, so they cannot go together");
    }
    // Either option will do: "--random-play 7" alone is refused, and with "--frames 600" it
    // passes. A script cannot serve as the end here, since the check above has already ruled it
    // out.
    if (options.RandomSeed && !options.Level && !options.FrameLimit) {
        throw ArgumentError("--random-play never stops by itself, so it needs --level or --frames");
    }
}

} // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        // Moves the loop's own index on, so that the value is not read again as an option.
        // `argument` was taken before that and still names the option in the message.
        const auto takeValue = [&] {
            // The index is advanced and compared first, which keeps the second test from reading
            // past the end. In "--level --mute" the level counts as missing rather than being
            // named "--mute", but a single dash is let through, so "--random-play -5" works.
            if (++index == arguments.size() || arguments[index].starts_with("--")) {
                throw ArgumentError(std::string(argument) + " needs a value");
            }
            return arguments[index];
        };

        // Both a single-dash option and the plain word after it land here, which keeps a game
        // option and its value next to each other. A stray word goes to the game too, without an
        // error.
        if (!argument.starts_with("--")) {
            options.GameArguments.emplace_back(argument);
        } else if (argument == "--help") {
            // Parsing goes on after this, so an unknown option or a conflict elsewhere on the line
            // still throws instead of showing the help.
            options.ShowsHelp = true;
        } else if (argument == "--headless") {
            options.IsHeadless = true;
        } else if (argument == "--offline") {
            options.IsOffline = true;
        } else if (argument == "--mute") {
            options.IsMuted = true;
        } else if (argument == "--level") {
            // Given twice, an option with a single value keeps the last one. The text is copied
            // into the field, so the result does not depend on the words outliving it.
            options.Level = takeValue();
        } else if (argument == "--frames") {
            options.FrameLimit = ParseFrameCount(takeValue());
        } else if (argument == "--script") {
            options.Script = takeValue();
        } else if (argument == "--random-play") {
            options.RandomSeed = ParseSeed(takeValue());
        } else if (argument == "--screenshot") {
            options.Screenshot = takeValue();
        } else if (argument == "--data-dir") {
            options.DataFolder = takeValue();
        } else if (argument == "--content") {
            options.ContentFolder = takeValue();
        } else if (argument == "--scene") {
            // Unlike the options above, this one adds up, and the order is kept because the first
            // scene is opened differently from the rest.
            options.Scenes.emplace_back(takeValue());
        } else {
            throw ArgumentError("unknown option " + std::string(argument) + " (see --help)");
        }
    }
    CheckCombination(options);
    return options;
}

// The view stays valid for the whole run, since it refers to a string literal. The text is not
// derived from Parse, so an option added there must be written in here as well.
std::string_view Options::Usage() {
    return R"(usage: harrowfen [OPTION...] [-GameOption [VALUE]...]

Plays Harrowfen in a window. The mouse is a finger, the wheel a pinch and Escape the back key.

  --level NAME       Start as usual, then fight in that level. The run ends when its result screen is left,
                     or in steps of 1/30 s as the result is shown, even after the last action of a script.
  --offline          Be a new player who has accepted the terms, at a fixed date. Nothing is kept.
  --headless         No window: steps of 1/30 s, as fast as they go. Nothing taps, so a first start waits
                     at the terms until a script accepts them, unless --offline. --frames still ends the run.
  --mute             Play without sound. A window plays through the default sound device otherwise.
  --frames N         Stop after N frames.
  --script FILE      Play the actions in FILE in steps of 1/30 s, and stop after the last.
  --random-play SEED Tap, drag, press the back key, leave the game and come back, and restart it, at random as
                     drawn from SEED, in steps of 1/30 s. Needs --level or --frames. Without --level it plays the
                     game as it starts, over every screen it comes to, and fights where it gets into a fight.
  --screenshot FILE  Write the last frame as a PNG. Needs a window.
  --data-dir DIR     Keep settings and downloads in DIR instead of $XDG_DATA_HOME/harrowfen.
  --scene NAME       Open this scene instead of starting the game. Repeat it to add more.
  --content DIR      Read packed content from DIR instead of the build's own.
  --help             Show this text.

Options with a single dash go to the game's own command line. Without -ServerUrl a local server is started.

A script has one action a line, or is a JSON array of them.
A PLACE is an object's name (Menu/Play), touched once it holds still, or X,Y in pixels from the bottom left.
  tap PLACE    drag PLACE PLACE [SECONDS]    key Escape    type "TEXT"
  wait SECONDS    await NAME [SECONDS]    await-gone NAME [SECONDS]
  await-text NAME TEXT [SECONDS] (until NAME, or a label below it, shows TEXT)
  await-seen NAME CAMERA [SECONDS] (until the camera of the object CAMERA, on or off, would draw a renderer on or
    below any NAME)    await-unseen NAME CAMERA [SECONDS] (until it would draw none; in vain, says where they stood)
  scroll PLACE NOTCHES (the wheel; below 0 zooms out)    screenshot FILE (in a window; headless runs pass it over)
  measure STRETCH SECONDS (in a window, plays SECONDS of frames as for a person, each drawn, in real time and at the
                           frame rate in force, and times them under STRETCH; headless runs wait)
  hide NAME    show NAME (switch off the renderers of every NAME shown and of all below; switch those on again)
  resize WIDTHxHEIGHT (the screen, and the window, in pixels; the window's first size is 1280x800)

A headless, scripted or random run ends with a line of JSON: its "frames", the "scene" and the "menus" shown at its end,
the "errors" it logged, and the "fights" it played, each with its "level", "result" (Won, Lost or Unfinished) and the
"reason" it ended. With --level it also has that fight's "result", "reason", the zombies' "kills" and a "digest" of
every actor's position and health in every frame of the fight. A window's run that measured has "measured": each
STRETCH with its "frames", their "seconds" in all, the "median ms" and "p90 ms" (90th percentile) of a frame's time
from its start to the next one's, and the "busy median ms" and "busy p90 ms" of that time less the wait for the frame
rate (-Profile lifts the rate's cap).
The exit code is 1 when such a run logged an error, and 2 when the game could not start.
)";
}

} // namespace Host
