#pragma once
// The English edition: every word and every paragraph of game/texts.hpp, under the same
// names and in the same order, so that the two files can be read side by side.
// Each paragraph is one line; the story joins them with CR LF.

#include <array>
#include <string_view>

// One paragraph, one line: keep the literals whole.
// clang-format off
namespace game::en {

// --- Words: what the buttons and boxes show for each action, object, room and state ---

// Actions, cmd1..cmd8
inline constexpr std::string_view take = "take";
inline constexpr std::string_view throwAway = "throw away";
inline constexpr std::string_view examine = "examine";
inline constexpr std::string_view switchOn = "switch on";
inline constexpr std::string_view open = "open";
inline constexpr std::string_view send = "send";
inline constexpr std::string_view breakIt = "break";
inline constexpr std::string_view repair = "repair";

// Objects, A1..A10
inline constexpr std::string_view socket = "socket";
inline constexpr std::string_view fridge = "fridge";
inline constexpr std::string_view beer = "beer";
inline constexpr std::string_view rope = "rope";
inline constexpr std::string_view wardrobe = "wardrobe";
inline constexpr std::string_view computer = "computer";
inline constexpr std::string_view recorder = "boombox";
inline constexpr std::string_view screwdriver = "screwdriver";
inline constexpr std::string_view neighbour = "neighbour";
inline constexpr std::string_view telephone = "telephone";

// Rooms
inline constexpr std::string_view machineRoom = "machine room";
inline constexpr std::string_view hall = "lounge";
inline constexpr std::string_view kitchen = "kitchen";
inline constexpr std::string_view entranceHall = "hallway";
inline constexpr std::string_view balcony = "balcony";
inline constexpr std::string_view policeStation = "police station";

// How the player feels
inline constexpr std::string_view sober = "sober";
inline constexpr std::string_view drunk = "hammered";

// Directions
inline constexpr std::string_view north = "north";
inline constexpr std::string_view south = "south";
inline constexpr std::string_view east = "east";
inline constexpr std::string_view west = "west";

// --- The opening: six paragraphs, the first text of every game ---

inline constexpr std::string_view openingMorning = "Early morning...";
// 9:18 and late again, sure to be sacked; last night's game cost him half his clothes.
inline constexpr std::string_view openingLateForWork = "The clock says 9:18 - you've overslept for work again, and this time they'll sack you for sure. No point getting dressed: last night you played some computer game for stakes and lost half the clothes you own, and if you'd stayed sober, who knows, you might even have won something.";
inline constexpr std::string_view openingBleak = "Fun. Foul. Empty...";
// The cop next door is online on the password he stole from the player.
inline constexpr std::string_view openingNeighbour = "Behind the wall lives your neighbour, a cop from the computer crimes squad. He's already fired up his clapped-out old PC and is surfing the net on your password, the one he swiped at work yesterday.";
// The day's one job: bring down the boss's network.
inline constexpr std::string_view openingTask = "So you've got exactly one thing to do today: crash your boss's corporate network, so he doesn't go around thinking life's a bowl of cherries.";
// Hangover gone with a pill; play begins in the machine room.
inline constexpr std::string_view openingPill = "You pop a pill - the hangover's gone like magic - and here you are in the machine room.";
// The six in the order the story tells them.
inline constexpr std::array<std::string_view, 6> opening{
    openingMorning, openingLateForWork, openingBleak, openingNeighbour, openingTask, openingPill,
};

// --- Rooms: one paragraph each time the player walks in ---

// Wardrobe in the corner, telephone on a TV nobody watches.
inline constexpr std::string_view hallEntered = "You walk into the lounge - bright and really roomy. A wardrobe stands in the corner, and on top of the telly, which you haven't switched on for a year or so, a telephone sits all on its own.";
// Only the computer and its hardware.
inline constexpr std::string_view machineRoomEntered = "You're back in the machine room. Nothing here but the PC and all the odds and ends of hardware hanging off it.";
// Tiny: fridge, sink, hotplate, a table of crumbs.
inline constexpr std::string_view kitchenEntered = "You step into the kitchen, which is tiny. A white fridge stands in the corner, and squeezed in beside it a sink, a two-ring hotplate and a table strewn with crumbs.";
// Names the recorder even after it has left for the balcony.
inline constexpr std::string_view entranceHallEntered = "You're in the hallway. A Japanese boombox is standing on your trainers - where else would it stand?";
// Top floor; a metal rod juts from the roof over the neighbour's side.
inline constexpr std::string_view balconyEntered = "You're out on your balcony, open to the sky, up on the ninth and last floor - the whole block's jealous of it. Next door on the left is the neighbour's balcony, and way up over it a metal rod of some kind pokes out of the roof.";

// --- The boombox: first in the hallway, later out on the balcony ---

// Open: the kid brother's punk tape, though the player only likes trance.
inline constexpr std::string_view recorderOpened = "You open the tape deck and find your kid brother's favourite punk-rock tape in it - and the kid lives at your parents' place. How it got here is anybody's guess: you won't listen to anything but trance and a bit of electronica.";
// Break
inline constexpr std::string_view recorderAlreadyBroken = "It's broken already!";
// Repair, drunk, screwdriver held: he digs into it.
inline constexpr std::string_view recorderTinkeredWith = "The acetone goes to your head, and you start rummaging inside the poor boombox with the screwdriver as easily as you'd rummage in your own pocket.";
// Starts with three dots; at 14:51 it is a sci-fi gadget, and he hauls it outside.
inline constexpr std::string_view recorderRebuilt = "...You come to when the clock already says 14:51, and where your good old boombox used to be, there's some contraption out of a sci-fi game about the cyberpunks of the future. You lug it out onto the balcony.";
// Repair, sober, screwdriver held: he cannot follow its insides.
inline constexpr std::string_view recorderTooComplicated = "Try as you might, you can't make head or tail of the boombox's fiendish innards.";
// Repair drunk or open sober, no screwdriver
inline constexpr std::string_view recorderBareHanded = "Going to take the boombox apart with your finger, are you?";
// Not the batteries, not the socket either: it is broken.
inline constexpr std::string_view recorderWontSwitchOn = "Ha, it won't switch on! Batteries must be flat. You go into the lounge, plug the lead into the socket - and still not a flicker: the thing's broken. You have no choice but to put it back where it was.";
// Examine
inline constexpr std::string_view recorderExamined = "A handsome black boombox.";
// Throw away: he hoards electronic junk.
inline constexpr std::string_view recorderKept = "As if! You love any old electronic junk, and you're not about to chuck it out.";
// Take: held for a while, put back.
inline constexpr std::string_view recorderPutBack = "You pick up the boombox, hold it, and hold it... and put it back where it was.";
// The win: rope, rod, full volume; the neighbour's computer blows up and so does he, off his balcony.
inline constexpr std::string_view recorderLaunched = "You tie the rope to the boombox's handle, crank it up to full volume and swing it round and round - the acetone doing its bit - until it catches on the rod sticking out above the neighbour's balcony. You yank the rope and snap it, and the boombox goes on blaring away over the neighbour's balcony. The neighbour runs outside, you hear the PC in his room blow up from the strain, the blast sweeps the neighbour clean off his balcony - and the boombox shuts up too.";
// Afterwards the neighbour turns friend, the boss goes broke and the neighbour covers for the player.
inline constexpr std::string_view happyEnding = "Once he was out of hospital, the neighbour stopped abusing his position and became your friend. And your boss went bust: something happened to his corporate network, and it wired all his money to the account of a website run by a mate of yours. Suspicion fell on you, but the neighbour, a changed man by now, got you off the hook after all.";
// The win's last line
inline constexpr std::string_view victory = "Victory is yours, friend!";
// On the balcony without the rope, or sober, and for sending the recorder indoors
inline constexpr std::string_view notUnderstood = "I don't get it, what are you trying to do?";

// --- The rope ---

// Repair
inline constexpr std::string_view ropeNeedsNoRepair = "The rope has kept beautifully - nothing here to fix.";
// Break: his arms are too thin.
inline constexpr std::string_view ropeWontTear = "You start tearing at the rope with your skinny little arms, but you get nowhere.";
// Send
inline constexpr std::string_view ropeToMuseum = "Uh-huh, to a museum...";
// Open
inline constexpr std::string_view ropeGoSleep = "You're just a bit tired - go and get some sleep.";
// Switch on
inline constexpr std::string_view ropeCannotSwitchOn = "There's no switching on a rope!";
// Examine: fifty years old and still strong.
inline constexpr std::string_view ropeExamined = "An old, frayed rope, half a century old, and it hasn't lost an ounce of its strength.";
// Throw away: wanted after the next binge.
inline constexpr std::string_view ropeKept = "No way: that rope will come in handy after the next bender.";
// Take
inline constexpr std::string_view ropeInPocket = "It's in your pocket already!";

// --- The beer ---

// Repair
inline constexpr std::string_view beerRepair = "Were you dropped on your head as a baby?";
// Break
inline constexpr std::string_view beerWontBreak = "You were all set to smash the bottle, but nothing came of it.";
// Send
inline constexpr std::string_view beerDream = "Dream on!";
// Open, already drunk: he saves the rest for guests.
inline constexpr std::string_view beerRefused = "You don't fancy any more of this poison - you decide to save the hellish brew for guests.";
// Open, sober: one swig of beer cut with acetone, and he is drunk.
inline constexpr std::string_view beerDrunk = "You rip the cap off with your teeth, spit it out, take a swig and stuff the bottle back into your pocket. The beer seems to be cut with acetone: you can barely stand.";
// Switch on
inline constexpr std::string_view beerSwitchedOn = "How thick do you have to be to even think of switching on a beer?";
// Examine: a German-looking label, made in China.
inline constexpr std::string_view beerLabel = "On the label, burghers are whacking each other with sticks. It looks German at first glance, but the small print at the bottom says it was made in China.";
// Throw away
inline constexpr std::string_view beerKept = "Chucking out a full bottle of beer? You'd have to be off your head.";
// Take: out of the pocket to look at the label.
inline constexpr std::string_view beerLookedAt = "You take the bottle out of your pocket and study the pictures on the label.";

// --- The fridge, in the kitchen ---

// Repair
inline constexpr std::string_view fridgeNotBroken = "The fridge isn't broken, so there's nothing to fix.";
// Break: a kick, and a broken little toe.
inline constexpr std::string_view fridgeKicked = "To break the fridge you kick it as hard as you can, and break your little toe.";
// Send
inline constexpr std::string_view fridgeTooBigToPost = "There's no parcel on earth that hulk would fit into.";
// Open: empty but for a beer, which goes into his trouser pocket.
inline constexpr std::string_view fridgeOpened = "You turn the metal handle and yank the door open. Inside it's bare as a bone, except for a bottle of beer - you take it and stuff it into the longest pocket of your trousers.";
// Switch on: it is plugged in and running.
inline constexpr std::string_view fridgeAlreadyOn = "The fridge's black lead is plugged into the socket already - it's on.";
// Examine: small, white, Soviet.
inline constexpr std::string_view fridgeExamined = "A perfectly ordinary little white fridge, made in the USSR.";
// Throw away: he kept it when last night's game took the rest.
inline constexpr std::string_view fridgeKept = "The fridge is one of the few things you didn't gamble away last night, so there's no sense chucking it out.";
// Take: lifted with a groan, put down again.
inline constexpr std::string_view fridgeTooHeavy = "You lift the fridge with both arms, promptly let out a telltale noise and put it back down.";

// --- The wardrobe, in the hall ---

// Repair: a joke about houses of toothpicks.
inline constexpr std::string_view wardrobeBeyondRepair = "They say some master once made tiny houses out of toothpicks, but he seems to have popped his clogs halfway through the third.";
// Break, and throw away, with the rope held: no karate for hands that weak.
inline constexpr std::string_view wardrobeKarate = "What, going to smash the boards like a karate master? Spare your puny little hands.";
// Break, no rope: toothpicks for the rest of his life.
inline constexpr std::string_view wardrobeSmashed = "Your lifelong dream has come true: you've now got enough toothpicks to last you the rest of your days.";
// The rope turns up
inline constexpr std::string_view ropeFound = "Whoa! A rope!";
// Send: it would go by e-mail, if only there were internet.
inline constexpr std::string_view wardrobeNoEmail = "Pity you've got no internet, or you'd just send it off as an attachment.";
// Open: locked, and no key.
inline constexpr std::string_view wardrobeLocked = "You try to open the wardrobe, but no luck: there's a lock on the door, and you'd need a key.";
// Switch on: he tries, again, and swears.
inline constexpr std::string_view wardrobeWontSwitchOn = "You try to switch the wardrobe on - once, twice, three times - and swear like a trooper.";
// Examine: solid oak, empty since the war, never had a key, there for looks.
inline constexpr std::string_view wardrobeExamined = "An old oak wardrobe, solid oak and thick as two short planks. Nothing's been kept in it since the war, it looks as if it never had a key in its life, and it stands in the room purely for decoration.";
// Throw away: it only leaves the flat in pieces.
inline constexpr std::string_view wardrobeTakenApart = "How this wardrobe was ever got in here, nobody knows, and the only way it's going out is in bits. You start taking it apart.";
// Inside, the rope, a starved moth and the wardrobe's rusty key.
inline constexpr std::string_view wardrobeInsides = "You haven't even finished smashing it up when out of its guts turn up a rope, a moth that died of hunger and the wardrobe's own rusty key.";
// Take: too big for one man.
inline constexpr std::string_view wardrobeTooBig = "The wardrobe's a monster - you'll never carry it on your own.";

// --- The screwdriver, anywhere ---

// Break: too hard for weak hands.
inline constexpr std::string_view screwdriverWontBreak = "Breaking a screwdriver isn't that easy, let alone with your weedy little hands.";
// Send: he curses it, and gets cursed back.
inline constexpr std::string_view screwdriverSentPacking = "You curse the screwdriver up hill and down dale: what on earth are you supposed to do with it? And you get told where to go in return.";
// Switch on: a madhouse joke.
inline constexpr std::string_view screwdriverSwitchedOn = "Only in the loony bin do they switch on a screwdriver made of two parts.";
// Examine: ginger handle; the ratchet one went into someone else's pocket.
inline constexpr std::string_view screwdriverExamined = "At first glance an ordinary screwdriver with a ginger handle. Pity the one with the ratchet went home in somebody else's pocket.";
// The loss: dropped off the balcony onto a car with an alarm, nine years inside.
inline constexpr std::string_view screwdriverThrownAway = "Just to be rid of the screwdriver, you step out onto the balcony and hurl it down. At once some foreign car's alarm starts howling blue murder, and you're promised your freedom in, oh, nine years or so.";
// 44 spaces, then the verdict.
inline constexpr std::string_view gameOver = "                                            !GAME OVER, DUDE!";
// Take: a jibe about tightening his brains with it.
inline constexpr std::string_view screwdriverHeld = "You stand there like an idiot with a screwdriver in your hand. Go on, tighten the loose screws in your head with it - you might wise up.";
// Repair: nothing to repair.
inline constexpr std::string_view screwdriverNotBroken = "Many have tried to repair a screwdriver that wasn't broken, and not all of them succeeded.";
// Open: a voice inside says it is taken.
inline constexpr std::string_view screwdriverOccupied = "You try to open the screwdriver and hear a yell from inside: \"Occupied!\"";
// After the voice
inline constexpr std::string_view seekHelp = "Get help, friend, get help...";

// --- The computer, in the machine room ---

// Repair
inline constexpr std::string_view computerNotBroken = "The PC's not broken... I think...";
// Send: no envelope fits it, or it would go to grandad for chopping wood.
inline constexpr std::string_view computerNoEnvelope = "Pity the PC won't fit in an envelope, or you'd have posted it to your grandad long ago - he could chop firewood on it.";
// Open: a grinning screwdriver inside the case.
inline constexpr std::string_view computerOpened = "You take the lid off your beast's system unit and find inside... a screwdriver :-D";
// Switch on: it boots, nothing new on the disks, off again.
inline constexpr std::string_view computerBooted = "The PC beeps and whirs as usual, and up crawls Windoze. You poke around the hard drives, find nothing new and kill the machine.";
// Examine: a year old, full of hacker tools, but it has to be on.
inline constexpr std::string_view computerExamined = "A cracking PC, only a year old. The drive is stuffed with hacker warez, but to get at them you'd have to switch the thing on.";
// Throw away: he cannot bring himself to.
inline constexpr std::string_view computerKept = "You can't bring yourself to throw out a PC like that.";
// Break: the idea alone makes him feel a fool.
inline constexpr std::string_view computerSpared = "The mere thought of breaking your own PC suddenly makes you feel like an idiot.";
// Take: he sees no reason to.
inline constexpr std::string_view computerNotWanted = "Rack your brains as you might, you can't work out what you'd want to take the PC for.";

// --- Nothing chosen ---

// A long think, and no idea yet.
inline constexpr std::string_view noIdea = "You thought long and hard about what to do next, but not a single idea has come to you yet.";

// --- The window ---

inline constexpr std::string_view windowTitle = " Brindlecove [Text Quest]";
inline constexpr std::string_view enter = "enter";
inline constexpr std::string_view clear = "clear";
inline constexpr std::string_view restart = "restart";
inline constexpr std::string_view help = "help";
inline constexpr std::string_view author = "author";
inline constexpr std::string_view exit = "exit";
inline constexpr std::string_view menuHeading = "[ game menu ]";
inline constexpr std::string_view movesCaption = "Moves:";
inline constexpr std::string_view objectsCaption = "Objects:";
inline constexpr std::string_view roomCaption = "Room:";
inline constexpr std::string_view stateCaption = "State:";

// Names a screen reader gives the boxes that have no caption beside them.
inline constexpr std::string_view storyName = "Story";
inline constexpr std::string_view actionName = "Action";
inline constexpr std::string_view objectName = "Object";

// Shown beside the move counter when it can count no further: only "restart" goes on.
inline constexpr std::string_view outOfMoves = "That's it, the day's over, no moves left. Only \"restart\" from here.";

// The window's saved games: the story's context menu, the file dialogs, what a save or an opening
// says. "{}" marks where the window puts the file's name or why it failed.
inline constexpr std::string_view windowSaveItem = "Save the game…";
inline constexpr std::string_view windowOpenItem = "Open a game…";
inline constexpr std::string_view windowSaveTitle = "Where to save the game";
inline constexpr std::string_view windowOpenTitle = "Which game to open";
inline constexpr std::string_view windowGamesFilter = "Saved games (*.txt)";
inline constexpr std::string_view windowAllFilesFilter = "All files (*)";
inline constexpr std::string_view windowSaved = "Saved the game to «{}» - open it here (Ctrl+O), in the terminal or on the page, take your pick.";
inline constexpr std::string_view windowNotSavedTitle = "Didn't save";
inline constexpr std::string_view windowNotOpenedTitle = "Didn't open";
// After a refusal while a game is on: the game goes on untouched.
inline constexpr std::string_view windowPlayOn = "We play on as we were.";
// After a refusal at the start (a file named on the command line, --continue): a new day instead.
inline constexpr std::string_view windowNewDayInstead = "So the day starts over from the top.";
// --continue when no game was kept.
inline constexpr std::string_view windowNothingKept = "Nothing to go on with: there's no unfinished game left.";
// When the game in play cannot be kept as it goes; "{}" is the sentence that says why.
inline constexpr std::string_view windowNotKept = "{} So there's nowhere to keep the game as you play: close the window and it's gone. Save it yourself (Ctrl+S).";

// --- About and Help ---

inline constexpr std::string_view aboutTitle = "About";
inline constexpr std::string_view helpTitle = "Help";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view banner = "[ Brindlecove ]  ";
inline constexpr std::string_view authorLine = "  Brindlecove Team   [brindlecove]";
inline constexpr std::string_view webAddress = " https://brindlecove.example/";
inline constexpr std::string_view mailAddress = " e-mail: hi@brindlecove.example";
// Three lines joined by "\n"; the last is short so that the OK button stays clear of it.
inline constexpr std::string_view blurb = "A quest that its authors reckon is a\nhoot: loads of gags to keep even the\ngloomiest gamer amused.";
inline constexpr std::string_view helpHeading = "Help";
inline constexpr std::string_view helpText =
    "Movement about the flat is effected by means of pressing the buttons:\r\n"
    "1. north\r\n"
    "2. west\r\n"
    "3. east\r\n"
    "4. south\r\n"
    "\r\n"
    "Objects may be subjected to any of eight possible operations:\r\n"
    "1. take\r\n"
    "2. throw away\r\n"
    "3. examine\r\n"
    "4. etc.\r\n"
    "\r\n"
    "Having entered the parameters, press the button [enter].\r\n";

// --- The game in a terminal (brindlecove-tty) ---
// The status line reuses the window's captions above; "{}" marks where the program puts a value.

inline constexpr std::string_view ttySelected = "Chosen:";
// After "clear".
inline constexpr std::string_view ttyCleared = "Nothing chosen: no action, no object.";
inline constexpr std::string_view ttyActions = "Actions:";
inline constexpr std::string_view ttyDirections = "Where to go:";
inline constexpr std::string_view ttyMenu = "More:";
inline constexpr std::string_view ttyReadBack = "Costs no move:";
inline constexpr std::string_view ttyPrompt = "What next? ";
// The terminal's own commands, which count no move.
inline constexpr std::string_view ttyMenuWord = "menu";
inline constexpr std::string_view ttyRepeatWord = "repeat";
inline constexpr std::string_view ttyLookWord = "look";
inline constexpr std::string_view ttyStatusWord = "status";
inline constexpr std::string_view ttyUndoWord = "undo";
inline constexpr std::string_view ttyAgainWord = "again";
inline constexpr std::string_view ttyBriefWord = "brief";
inline constexpr std::string_view ttyVerboseWord = "verbose";
inline constexpr std::string_view ttySaveWord = "save";
inline constexpr std::string_view ttyLoadWord = "load";
inline constexpr std::string_view ttyScriptWord = "script";
inline constexpr std::string_view ttyWaitWord = "wait";
inline constexpr std::string_view ttyExitsWord = "exits";
inline constexpr std::string_view ttyAboutWord = "about";
inline constexpr std::string_view ttyInventoryWord = "inventory";
inline constexpr std::string_view ttyHintWord = "hint";
inline constexpr std::string_view ttyBackWord = "back";
// What each of them does, for the help.
inline constexpr std::string_view ttyMenuMeans = "everything you can do right now";
inline constexpr std::string_view ttyHelpMeans = "this very help";
inline constexpr std::string_view ttyExitMeans = "leave (asks first)";
inline constexpr std::string_view ttyRepeatMeans = "the last thing that happened, once more";
inline constexpr std::string_view ttyLookMeans = "the room, the exits and what's to hand";
inline constexpr std::string_view ttyStatusMeans = "where you are, what shape you're in and how many moves";
inline constexpr std::string_view ttyUndoMeans = "take the last move back";
inline constexpr std::string_view ttyAgainMeans = "do the last thing again";
inline constexpr std::string_view ttyBriefMeans = "a room you know gets one line";
inline constexpr std::string_view ttyVerboseMeans = "every room in full, as if for the first time";
inline constexpr std::string_view ttySaveMeans = "save the game to a file (asks where)";
inline constexpr std::string_view ttyLoadMeans = "load a game from a file (asks where from)";
inline constexpr std::string_view ttyScriptMeans = "write the whole game to a file, or stop writing";
inline constexpr std::string_view ttyWaitMeans = "stand about doing nothing";
inline constexpr std::string_view ttyExitsMeans = "where you can go from here";
inline constexpr std::string_view ttyAboutMeans = "who's to blame for all this";
inline constexpr std::string_view ttyInventoryMeans = "what's in your pockets";
inline constexpr std::string_view ttyHintMeans = "a nudge where to dig next, one at a time";
inline constexpr std::string_view ttyBackMeans = "to the room you were in before this one";
inline constexpr std::string_view ttyRestartMeans = "start the day over (asks first)";
// After a move, and for "look": the ways out, then the things the player can use here.
inline constexpr std::string_view ttyWhere = "Exits: {}. To hand: {}.";
inline constexpr std::string_view ttyNone = "nothing";
inline constexpr std::string_view ttyNoExit = "nowhere";
// A line that names a thing that is not here; then the things that are.
inline constexpr std::string_view ttyNotHere = "\"{}\" - no such thing here. To hand: {}.";
// A line that names nothing; then the actions in words, then the word for the help.
inline constexpr std::string_view ttyNotUnderstood = "\"{}\" - what's that supposed to be? Here's what you can do: {}; to walk, give a point of the compass or the name of a room. For the rest - \"{}\".";
// A move that is closed, then the ways out.
inline constexpr std::string_view ttyNoWayThere = "\"{}\" - there's no way through from here. Exits: {}.";
// A verb the game has no action for, then the actions in words.
inline constexpr std::string_view ttyUnknownVerb = "\"{}\" - I can't do that. What I can do: {}.";
inline constexpr std::string_view ttyDrinkHint = "Round here you drink beer like this: \"open beer\".";
// The verb as it is asked for: "What do you want to open?"
inline constexpr std::string_view ttyWhatTo = "What do you want to {}?";
// An object without a verb, echoed as the game names it, then two verbs to try.
inline constexpr std::string_view ttyWhatWith = "\"{}\" - do what with it? Give me a verb: \"{}\", \"{}\"...";
// A room that is not next door, then where one can go.
inline constexpr std::string_view ttyRoomNotNextDoor = "\"{}\" - you can't get there from here, it isn't next door. Exits: {}.";
inline constexpr std::string_view ttyAlreadyThere = "You're here already: {}.";
// Brief mode: a room seen before, by its name.
inline constexpr std::string_view ttyRoomAgain = "The {} again.";
inline constexpr std::string_view ttyBriefOn = "Fine, rooms you know get one line. \"verbose\" - the whole lot again.";
inline constexpr std::string_view ttyVerboseOn = "Fine, every room in full. \"brief\" - the ones you know in one line.";
inline constexpr std::string_view ttyNothingToRepeat = "Again - what again? You haven't done anything yet.";
inline constexpr std::string_view ttyWaited = "You stand there and wait. Nothing happens: nothing round here happens by itself.";
inline constexpr std::string_view ttyExits = "Exits: {}.";
inline constexpr std::string_view ttyAtHand = "To hand: {}.";
// "inventory": what the player carries, then what else is at hand in the room.
inline constexpr std::string_view ttyCarried = "In your pockets: {}. And to hand here: {}.";
// "back" before any move.
inline constexpr std::string_view ttyNoWayBack = "Back where? You haven't gone anywhere yet.";
// A word one or two slips from a known one: the known one, asked about; "yes" plays it.
inline constexpr std::string_view ttyAskTypo = "You mean \"{}\"?";
// "oops" with nothing to put right.
inline constexpr std::string_view ttyNothingToCorrect = "Nothing to fix: I got your last line just fine.";
// "hint": one nudge toward the next step, from what the player has done so far.
inline constexpr std::string_view ttyHintComputer = "Start with the computer: take a peek under its lid, who knows what's lying around in there.";
inline constexpr std::string_view ttyHintFridge = "There's a fridge in the kitchen. Maybe there's something in it to set your health right?";
inline constexpr std::string_view ttyHintDrink = "Sober, you'll get nothing worthwhile done here, and as luck would have it there's a beer in your pocket.";
inline constexpr std::string_view ttyHintRecorder = "The boombox in the hallway won't rebuild itself. You've got the screwdriver, your head's merry - now's the time.";
inline constexpr std::string_view ttyHintRope = "You won't get any further without a rope. The old wardrobe in the lounge is clearly hiding something, and there's no reason to spare it.";
inline constexpr std::string_view ttyHintBalcony = "You've got everything you need. Now, out to the balcony.";
inline constexpr std::string_view ttyHintLaunch = "A rod over the neighbour's balcony, a rope, a boombox screaming bloody murder... Why not send the neighbour your regards.";
inline constexpr std::string_view ttyHintOver = "Nothing left to hint at: the game's over.";
// Saving and loading; "{}" is the file.
inline constexpr std::string_view ttyAskSaveFile = "Save where? Empty line - to {}";
inline constexpr std::string_view ttyAskLoadFile = "Load from where? Empty line - from {}";
inline constexpr std::string_view ttyFilePrompt = "(file) ";
inline constexpr std::string_view ttySaved = "Saved to {}.";
inline constexpr std::string_view ttyLoaded = "Loaded {}.";
inline constexpr std::string_view ttyLoadRefused = "Carrying on as we are.";
// Why a file could not be written or read, after "Couldn't save to ...:".
inline constexpr std::string_view ttyErrNoSpace = "the disk is full";
inline constexpr std::string_view ttyErrNoRights = "not allowed";
inline constexpr std::string_view ttyErrNoSuchFile = "there's no such file or folder";
inline constexpr std::string_view ttyErrNotAFolder = "something on the way to it is a file, not a folder";
inline constexpr std::string_view ttyErrReadOnly = "the disk is read-only";
inline constexpr std::string_view ttyErrIsAFolder = "that's a folder, not a file";
inline constexpr std::string_view ttyNoDataFolder = "No idea where your folder is: there's neither XDG_DATA_HOME nor HOME.";
// The transcript of the session.
inline constexpr std::string_view ttyAskScriptFile = "Write the game down where? Empty line - to {}";
inline constexpr std::string_view ttyScriptStarted = "Writing the whole game down to {}. \"script\" again - and I'll stop.";
inline constexpr std::string_view ttyScriptStopped = "Right, not writing to {} any more.";
// After a line saying why a transcript cannot be written.
inline constexpr std::string_view ttyScriptGoesOnWithout = "We play on without a transcript.";
// The game in play, kept as it goes; "{}" is the program's name.
// A plain start with a game kept from before.
inline constexpr std::string_view ttyKeptGameThere = "Your last game is still waiting where you left it: «{} --continue» takes you back. Make a move here and the new game replaces it.";
inline constexpr std::string_view ttyResumed = "Picking up right where you left off.";
// --continue with nothing kept, or with a kept game that would not load (its line comes first).
inline constexpr std::string_view ttyNothingToResume = "Nothing to pick up, so the day starts from the morning.";
// At the end of input, Ctrl-C or «выход», with the game kept.
inline constexpr std::string_view ttyKeptForLater = "The game's kept as you went: «{} --continue» brings you right back here.";
// After a line saying why the game could not be kept, and once it can again.
inline constexpr std::string_view ttyNotKept = "We play on, but for now the game isn't being kept as you go: I'll try again every move.";
inline constexpr std::string_view ttyKeptAgain = "The game's being kept as you go again, all of it.";
// Printed before the opening text when the day starts over.
inline constexpr std::string_view ttyRestarted = "Start over it is.";
// The questions before "restart" and "exit", the prompt that waits for the answer, and a no.
inline constexpr std::string_view ttyAskRestart = "Really start the day over? Yes or no?";
inline constexpr std::string_view ttyAskExit = "Leaving for real? Yes or no?";
inline constexpr std::string_view ttyYesOrNo = "(yes/no) ";
inline constexpr std::string_view ttyNotAsked = "Fine then, play on.";
// After the game is won or lost; then the words left: "restart", "undo", "load", "help", "exit".
inline constexpr std::string_view ttyGameWon = "That's it, you won, game over. From here only \"{}\", \"{}\", \"{}\", \"{}\" or \"{}\".";
inline constexpr std::string_view ttyGameLost = "That's it, you lost, game over. From here only \"{}\", \"{}\", \"{}\", \"{}\" or \"{}\".";
// A choice refused after the end, then the same words.
inline constexpr std::string_view ttyAfterTheEnd = "\"{}\" - the game's already over. From here only \"{}\", \"{}\", \"{}\", \"{}\" or \"{}\".";
// After "undo", with the room the player is back in; the ways out follow on a line of their own.
inline constexpr std::string_view ttyUndone = "Fine, that never happened. You're back here: {}.";
inline constexpr std::string_view ttyNothingToUndo = "Nothing to go back to: you haven't done anything yet.";
inline constexpr std::string_view ttyUndoStopsAtRestart = "Nothing to go back to: there's no rewinding past the start of a new day.";
inline constexpr std::string_view ttyUndoStopsAtLoad = "Nothing to go back to: there's no rewinding past a loaded game.";
// Then how many lines can be taken back one after another.
inline constexpr std::string_view ttyUndoStopsAtLimit = "Nothing to go back to: I don't remember more than {} lines in a row.";
// After the opening: how to begin, with the word of the help.
inline constexpr std::string_view ttyHelpEnglish = "I understand Russian too: \"открой холодильник\", \"иди на север\", \"осмотри шкаф\", \"осмотреться\", \"сохранить\". I answer in English all the same.";
inline constexpr std::string_view ttyHelpParser = "Don't be shy with punctuation, \"please\" or the tool (\"with the screwdriver\"): I skip them. A verb with no object - I'll ask which; an object with no verb - I'll ask what to do with it. You can go next door by name: \"to the kitchen\", \"into the lounge\".";
inline constexpr std::string_view ttyHelpForgiving = "Any form of a word will do, Russian ones too: \"открою холодильнику\" works just as well. A typo I'll ask about - \"yes\" or \"no\" - and \"oops\" with the right word fixes your last line. Forgot to switch your keyboard layout - I'll get it anyway. Stuck - \"{}\".";
inline constexpr std::string_view ttyFirstHint = "Type what to do, one line at a time: \"{} {}\", \"go {}\". Empty line - what you can do right now, \"{}\" - how it all works round here.";
// The help: what the game is, how a line reads, then the keys and words group by group.
inline constexpr std::string_view ttyHelpIntro = "You wander round the flat doing things to stuff. One line - one order; a move is a walk to another room or an \"enter\".";
inline constexpr std::string_view ttyHelpOneLine = "Action and object in one go, as words or keys: \"{} {}\", \"{} {}\", \"{} {}\", \"{}{}\". The verb can be \"{}\" or \"{}\", the object \"{}\" or \"{}\"; in Russian words \"ё\" may be typed as \"е\".";
inline constexpr std::string_view ttyHelpMoves = "To walk - a letter, a word, or \"go {}\", \"walk {}\".";
inline constexpr std::string_view ttyHelpStepByStep = "Or step by step: choose the action, then the object, then \"{}\".";
inline constexpr std::string_view ttyHelpObjects = "Objects (not all to hand at once):";
inline constexpr std::string_view ttyHelpBlank = "Empty line - what you can do right now.";
// The help's line on the other languages: their words, each of which is also a command.
inline constexpr std::string_view ttyHelpLanguage = "Another language - \"{}\": you get the whole story retold, and the game carries on.";
// The words that switch the game to this language, the first of them the one the help gives.
inline constexpr std::string_view ttyLanguageWords = "english английский по-английски";
// Said in the language just chosen, before the whole story told again in it.
inline constexpr std::string_view ttyLanguageChosen = "English it is, then. Here's the whole story again:";
inline constexpr std::string_view ttyGoodbye = "Well, see you around!";
// brindlecove-tty --help; "{}" is the program's name, then the language codes.
inline constexpr std::string_view ttyUsage = "Usage: {} [-h|--help] [-v|--version] [--language {}] [--continue]\nThe game in a terminal: reads lines from standard input, answers on standard output. In the game - \"help\".\nThe game is kept as you go; --continue picks it up where you left it.\n";
inline constexpr std::string_view ttyUnknownOption = "brindlecove-tty: no such option: {}. There's -h (--help), -v (--version), --language {} and --continue.";
// On standard error when the story cannot be written out; the system's reason follows.
inline constexpr std::string_view ttyWriteFailed = "brindlecove-tty: can't write the text out: ";
// On standard error when what the player types cannot be read; the system's reason follows.
inline constexpr std::string_view ttyReadFailed = "brindlecove-tty: can't read the input: ";

// --- The game in a web page ---

// "exit" cannot close a browser tab: the page clears and says this instead.
inline constexpr std::string_view webEnded = "That's it, game over. Close the tab yourself whenever you like - or start the day over, with a clear head.";
inline constexpr std::string_view webNewGame = "new game";
// Asks for the large layout, with bigger buttons and the captions beside the boxes.
inline constexpr std::string_view webLarger = "bigger";
// The same button while the large layout is on: back to the window's own sizes.
inline constexpr std::string_view webSmaller = "smaller, as in the window";
// Said once the layout button has done its work: the large layout is on, or the window's again.
inline constexpr std::string_view webLargeOn = "Everything's big now: hefty buttons, the labels right beside their boxes - you'd have to try to miss.";
inline constexpr std::string_view webLargeOff = "Back as in the window: everything tiny again, but every button sits in its rightful place.";
// Beside it: the game to a saved-game file, a game from one, and the story as plain text.
inline constexpr std::string_view webSaveFile = "save to file";
inline constexpr std::string_view webOpenFile = "open from file";
inline constexpr std::string_view webTranscript = "the whole story as text";
// The names the browser offers for those two files.
inline constexpr std::string_view webSavedFileName = "brindlecove-game.txt";
inline constexpr std::string_view webTranscriptFileName = "brindlecove-story.txt";
// The close box of the page's About and Help panels, as a screen reader names it.
inline constexpr std::string_view webClose = "close";
// The close button of a notice about the stored game or a file, as a screen reader names it.
inline constexpr std::string_view webCloseNotice = "close message";
// A stored game that does not play back here: another version, damaged, or edited by hand.
inline constexpr std::string_view webSetAside = "The saved game won't go here (another version, or the record's been mangled) - I've put it to one side, and we're starting from the morning.";
// A stored game that does not play back and cannot be copied aside: it stays, this tab keeps nothing.
inline constexpr std::string_view webCannotSetAside = "The saved game won't go here, and there's nowhere to put it to one side: the browser won't take another byte. I've left it as it is, and I'm not saving this game here.";
// Said once when the browser's storage is off or full and nothing of this game is kept yet.
inline constexpr std::string_view webCannotKeep = "The browser won't let me save the game: you can play, but reload and it all starts over. I'll try again next move.";
// Said once when the browser stops taking the moves of a game it kept before.
inline constexpr std::string_view webKeptEarlier = "The browser has stopped saving moves: reload and you'll be back where it last saved. I'll try again next move.";
// Another version of the page, open in another tab, keeps its own game now.
inline constexpr std::string_view webGoesOnElsewhere = "Another version of the game is open in another tab, and it keeps its own game now. I've put your game from here to one side; whatever you play here from now on won't be saved.";
// The same, when this tab's game cannot even be copied aside.
// Above the set-aside games, when storage holds any: a button to download each, one to forget them.
inline constexpr std::string_view webSetAsideList = "Your browser's hanging on to some set-aside games that didn't fit here. Download any of them as a file - you never know:";
// "{}" is the game's number in the list.
inline constexpr std::string_view webSetAsideDownload = "download {}";
inline constexpr std::string_view webSetAsideForget = "throw them all out";
// The name the browser offers for a set-aside game's file; "{}" is its number.
inline constexpr std::string_view webSetAsideFileName = "brindlecove-set-aside-{}.txt";
// A file too large to be any saved game, refused before it is read; "{}" is its name.
inline constexpr std::string_view webFileTooLarge = "The file «{}» is a bit big for a saved game: no game ever runs that long. Not opening it; we carry on as we are.";
// The same, when this tab's game cannot even be copied aside.
inline constexpr std::string_view webGoesOnUnkept = "Another version of the game is open in another tab, and it keeps its own game now, and there's nowhere to put yours to one side: whatever you play here won't be saved.";
// This language by its own name, on the button that switches the page to it.
inline constexpr std::string_view webLanguageName = "English";

// --- The player's files: saved games, transcripts, the game in play (the window and the terminal alike) ---
// "{}" is the file, then why the system refused.
inline constexpr std::string_view fileNotWritten = "Couldn't write {}: {}.";
// After fileNotWritten when a file of that name was there before.
inline constexpr std::string_view fileOldKept = "The old file's intact, just as it was.";
inline constexpr std::string_view fileNotOpened = "Can't open {}: {}.";
// The file, then why the game in it was refused (one of the saved-game lines below).
inline constexpr std::string_view fileGameRefused = "File {}. {}";
// The folder, then why it could not be made.
inline constexpr std::string_view fileFolderNotMade = "Can't make the folder {}: {}.";
inline constexpr std::string_view fileNoStateFolder = "No idea where to keep the game as you go: there's neither XDG_STATE_HOME nor HOME.";
// Why not, after one of the lines above; the others are the terminal's ttyErr... lines.
inline constexpr std::string_view fileErrPipe = "that's a pipe, not a file; I'm not going to sit and wait on it";
inline constexpr std::string_view fileErrSocket = "that's a socket, not a file";
inline constexpr std::string_view fileErrDevice = "that's a device, not a file";
inline constexpr std::string_view fileErrNotRegular = "that's no ordinary file";
inline constexpr std::string_view fileErrNotAFolder = "that's a file, not a folder";
inline constexpr std::string_view fileErrLinkLoop = "the links go round in circles";
inline constexpr std::string_view fileErrNameTooLong = "the name's a bit long, the system won't take it";
inline constexpr std::string_view fileErrDisk = "the disk won't read or write, something's wrong with it";
inline constexpr std::string_view fileErrTooLarge = "the file's grown bigger than it's allowed to here";
inline constexpr std::string_view fileErrPipeClosed = "nobody's reading at the other end of the pipe any more";
// The kept game changed under this copy of the game: another copy keeps its own there now.
inline constexpr std::string_view fileErrKeptElsewhere = "another copy of the game has rewritten it in the meantime";
inline constexpr std::string_view fileErrNoResources = "the system's short of memory or open files";
// Any other failure, with the system's number for it.
inline constexpr std::string_view fileErrOther = "the system said no (error {})";

// --- The saved-game file (every front end loads it alike) ---
// Why a file was not loaded; "{}" is the line of the file where it went wrong.

inline constexpr std::string_view savedNotAGame = "That's no saved game, that's some random file: not loading it.";
// The version the file names, then this game's.
inline constexpr std::string_view savedOtherVersion = "This game was saved by another version (\"{}\", and this one is \"{}\"): not loading it.";
inline constexpr std::string_view savedUnknownLine = "Line {} of the saved game says goodness knows what: not loading it.";
inline constexpr std::string_view savedDoesNotPlayBack = "The saved game doesn't add up: line {} presses something that game never let you press. Not loading it.";
// The file's end line is missing or cut.
inline constexpr std::string_view savedTorn = "The saved game's cut off: there's no line at the end with the count of presses - looks like the file never got finished. Not loading it.";
// The end line counts other presses than the file holds: what it says, then what there is.
inline constexpr std::string_view savedEndMiscounts = "The saved game doesn't add up at the end: its last line says the count of presses is {}, the file has {}. Not loading it.";
// A NUL byte, on the line given.
inline constexpr std::string_view savedNotText = "There's a NUL byte on line {}: this isn't even text, never mind a saved game. Not loading it.";

// --- Said to a screen reader ---

// Before the word just chosen: "action: open", "object: computer".
inline constexpr std::string_view saidAction = "action: ";
inline constexpr std::string_view saidObject = "object: ";
// After "clear".
inline constexpr std::string_view saidChoiceEmpty = "nothing chosen: no action, no object";
// The Help dialog's hidden button, where the focus rests: captioned "OK", but named apart by ear.
inline constexpr std::string_view saidHiddenButton = "invisible button, no use pressing it: Tab - on to the help text and OK";
// After the last paragraph of a won or lost game: what the window still offers.
inline constexpr std::string_view saidGameOver = "that's it, game over: only \"restart\", \"help\", \"author\" or \"exit\" from here";

// --- Starting the window (on standard error) ---
// "{}" marks where the program puts a value.

inline constexpr std::string_view startNoDisplay = "brindlecove: no display (neither DISPLAY nor WAYLAND_DISPLAY) - the window has nowhere to open. Without a display, play in the terminal: brindlecove-tty";
// The display the window was sent to, as DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM names it.
inline constexpr std::string_view startDisplayFailed = "brindlecove: display \"{}\" isn't answering - the window has nowhere to open. Without a display, play in the terminal: brindlecove-tty";
// The window system asked for (QT_QPA_PLATFORM, -platform) that Qt has no plugin for, then those it has.
inline constexpr std::string_view startPlatformUnknown = "brindlecove: Qt has never heard of the window system \"{}\" - the window has nothing to open on. The ones it knows: {}.";
// The font families that are missing, then the packages that bring them.
inline constexpr std::string_view startFontsMissing = "brindlecove: couldn't find the font {} - the captions will spill over the edges of the buttons. Install the package {}, and it'll all fit.";
// When no installed font has Russian letters at all: the packages of the window's fonts.
inline constexpr std::string_view startNoFontAtAll = "brindlecove: not a single font with Cyrillic letters - the words will come out as little boxes, nothing to read. Install {}, and the letters will be back.";
// The window's size, then the screen's, in the screen's own pixels ("2180 × 1388").
inline constexpr std::string_view startWindowTooLarge = "brindlecove: a {} window won't fit on a {} screen - the buttons will slide off the edge. Turn the scale down (QT_SCALE_FACTOR).";
// The display that went away while the window was open.
inline constexpr std::string_view startDisplayLost = "brindlecove: display \"{}\" vanished mid-game - and took the window with it.";
// The package with Qt's own Russian texts.
inline constexpr std::string_view startQtRussianMissing = "brindlecove: Qt's Russian translations are missing - the window's menus will talk English. Install the package {}.";

} // namespace game::en
// clang-format on
