#pragma once
// Every word and every paragraph the player reads, in the order of the game.
// Proof-read this file top to bottom: it is the whole script of the quest.
// Each paragraph is one line; the story joins them with CR LF.

#include <string_view>

// One paragraph, one line: keep the literals whole.
// clang-format off
namespace game::text {

// --- Words: the buttons write them, the rules compare them, exactly ---

// Actions, cmd1..cmd8
inline constexpr std::string_view take = "взять";
inline constexpr std::string_view throwAway = "выбросить";
inline constexpr std::string_view examine = "исследовать";
inline constexpr std::string_view switchOn = "включить";
inline constexpr std::string_view open = "открыть";
inline constexpr std::string_view send = "отправить";
inline constexpr std::string_view breakIt = "сломать";
inline constexpr std::string_view repair = "починить";

// Objects, A1..A10
inline constexpr std::string_view socket = "розетка";
inline constexpr std::string_view fridge = "холодильник";
inline constexpr std::string_view beer = "пиво";
inline constexpr std::string_view rope = "верёвка";
inline constexpr std::string_view wardrobe = "шкаф";
inline constexpr std::string_view computer = "комп";
inline constexpr std::string_view recorder = "магнитофон";
inline constexpr std::string_view screwdriver = "отвёртка";
inline constexpr std::string_view neighbour = "сосед";
inline constexpr std::string_view telephone = "телефон";

// Rooms
inline constexpr std::string_view machineRoom = "машинная";
inline constexpr std::string_view hall = "зал";
inline constexpr std::string_view kitchen = "кухня";
inline constexpr std::string_view entranceHall = "прихожая";
inline constexpr std::string_view balcony = "балкон";
inline constexpr std::string_view policeStation = "отделение милиции";

// How the player feels
inline constexpr std::string_view sober = "трезвый";
inline constexpr std::string_view drunk = "бухой";

// Directions
inline constexpr std::string_view north = "север";
inline constexpr std::string_view south = "юг";
inline constexpr std::string_view east = "восток";
inline constexpr std::string_view west = "запад";

// --- The opening: six paragraphs, the first text of every game ---

inline constexpr std::string_view opening1 = "Раннее утро...";
// The clock shows 9:18, the player is late for work yet again and will surely be fired now;
// there is no point getting dressed, because last night he lost half his clothes gambling at a
// computer game, and had he stayed sober he might even have won something.
inline constexpr std::string_view opening2 = "На часах 9:18 - ты опять проспал работу, и теперь тебя уж точно уволят. Одеваться смысла нет: вчера ты резался на интерес в какую-то компьютерную игру и продул половину своих шмоток, а остался бы трезвым - глядишь, ещё и выиграл бы чего.";
inline constexpr std::string_view opening3 = "Весело. Гадко. Пусто...";
// Behind the wall lives the neighbour, an officer of the police department for computer crime;
// he has switched on his decrepit computer and is surfing the internet under the player's
// password, which he stole at work the day before.
inline constexpr std::string_view opening4 = "За стенкой живёт сосед, опер из милицейского отдела по компьютерным преступлениям. Он уже врубил свой дряхлый комп и лазит по интернету под твоим паролем, который вчера спёр на работе.";
// What the player has to do now is wreck his boss's corporate network, to give the boss a hard
// time.
inline constexpr std::string_view opening5 = "Так что дело у тебя на сегодня одно: завалить корпоративную сеть своего шефа, чтобы жизнь ему мёдом не казалась.";
// A pill has cured the hangover, and the player has gone into the machine room.
inline constexpr std::string_view opening6 = "Ты закинулся таблеткой - похмелье как рукой сняло, - и вот ты уже в машинной.";

// --- Rooms: one paragraph each time the player walks in ---

// The hall: bright and very spacious; a wardrobe stands in the corner, and a telephone stands
// alone on a television that he has not switched on for about a year.
inline constexpr std::string_view hallEntered = "Ты входишь в зал - светлый и очень просторный. В углу стоит шкаф, а на телевизоре, который ты не включал уже где-то год, одиноко торчит телефон.";
// Back in the machine room, where there is nothing but the computer and its assorted equipment.
inline constexpr std::string_view machineRoomEntered = "Ты снова в машинной. Тут ничего нет, кроме компа и всякой разной аппаратуры при нём.";
// A very small kitchen; a white fridge stands in the corner, with a sink, an electric hotplate
// and a table covered in crumbs beside it.
inline constexpr std::string_view kitchenEntered = "Ты заходишь на кухню, совсем крохотную. В углу стоит белый холодильник, а рядом с ним раковина, электроплитка и стол, весь в крошках.";
// The entrance hall, where a Japanese tape recorder stands on his trainers (said even after the
// recorder has gone to the balcony).
inline constexpr std::string_view entranceHallEntered = "Ты в прихожей. Тут на твоих кроссовках стоит японский магнитофон - где ж ему ещё стоять.";
// His own open balcony on the ninth floor, the top one, which everybody envies; to the left is
// the neighbour's balcony, and high above it some kind of metal rod sticks out from the roof.
inline constexpr std::string_view balconyEntered = "Ты на своём открытом балконе на девятом, последнем этаже - все тебе завидуют. Слева соседский балкон, а высоко над ним из крыши торчит какой-то металлический штырь.";

// --- The tape recorder, in the entrance hall and on the balcony ---

// R1
// The player opens the cassette deck and finds in it the favourite punk-rock tape of his
// younger brother, who lives with their parents; nobody knows how it got there, since the player
// acknowledges nothing but trance and some electronic music.
inline constexpr std::string_view r1 = "Ты открываешь кассетоприёмник и находишь там любимую панк-роковую кассету младшего брата, который живёт с родителями. Как она сюда попала - загадка: ты-то, кроме транса и кое-какой электроники, ничего не признаёшь.";

// R2
inline constexpr std::string_view r2 = "Да он уже сломан!";

// R3
// The acetone goes to the player's head, and he starts poking about inside the poor tape
// recorder with the screwdriver as freely as a hand rummages in a pocket.
inline constexpr std::string_view r3a = "Ацетон ударяет тебе в голову, и ты начинаешь ковыряться отвёрткой в бедном магнитофоне так же свободно, как рукой в кармане.";
// Opens with three dots: the player wakes up when the clock shows 14:51 and, in place of
// the familiar tape recorder, sees some object out of a science-fiction game about the cyberpunks
// of the future; he carries it out to the balcony.
inline constexpr std::string_view r3b = "...Ты очухиваешься, когда на часах уже 14:51, и вместо родного магнитофона видишь какую-то штуковину из фантастической игры про киберпанков будущего. Её ты выволакиваешь на балкон.";

// R4
// However hard he tries, the player cannot make sense of the tape recorder's complicated
// workings.
inline constexpr std::string_view r4 = "Как ты ни стараешься, в мудрёных потрохах магнитофона тебе не разобраться.";

// R5
inline constexpr std::string_view r5 = "Пальцем разбирать магнитофон собрался?";

// R6
// Ha, it will not switch on; the batteries must be flat; the player goes into the hall and
// plugs the cord into the socket, and it still does not work: it is broken, so he puts it back in
// its place.
inline constexpr std::string_view r6 = "Ха, не включается! Батарейки, видать, сели. Ты идёшь в зал, втыкаешь шнур в розетку - и всё равно ноль эмоций: сломан он. Приходится поставить его на место.";

// R7
inline constexpr std::string_view r7 = "Красивый чёрный магнитофон.";

// R8
// The player loves every kind of electronic junk and has no intention of throwing it out.
inline constexpr std::string_view r8 = "Ещё чего! Ты любишь всякий электронный хлам и выкидывать его не собираешься.";

// R9
// The player takes the tape recorder in his hands, holds it a while and puts it back where
// it stood.
inline constexpr std::string_view r9 = "Ты берёшь магнитофон в руки, держишь его, держишь... и ставишь обратно, где стоял.";

// R10
// The player ties the rope to the recorder's handle, switches it on at full volume and
// swings it, the acetone doing its work, until it catches on a rod that sticks out above the
// neighbour's balcony; he jerks the rope and tears it, the recorder goes on blaring above the
// neighbour's balcony, the neighbour runs out, his computer is heard exploding in his room under
// the strain, the blast throws him off his balcony, and the recorder falls silent too.
inline constexpr std::string_view r10a = "Ты привязываешь верёвку к ручке магнитофона, врубаешь его на полную громкость и раскручиваешь - ацетон делает своё дело, - пока он не зацепится за штырь, торчащий над соседским балконом. Ты дёргаешь верёвку и рвёшь её, а магнитофон продолжает орать над балконом соседа. Сосед выбегает наружу, слышно, как у него в комнате от натуги взрывается комп, взрывной волной соседа сносит с балкона - и магнитофон тоже затыкается.";
// Out of hospital, the neighbour stops abusing his official position and becomes the
// player's friend; the player's boss is ruined, because something happened to his corporate
// network and it transferred all his money to the account of a friend's web site; suspicion fell
// on the player, but the neighbour, a changed man, covered for him after all.
inline constexpr std::string_view r10b = "Выйдя из больницы, сосед перестал злоупотреблять служебным положением и стал тебе другом. А твой шеф разорился: с его корпоративной сетью что-то случилось, и она перевела все его деньги на счёт сайта одного твоего приятеля. Подозрение пало на тебя, но сосед, теперь совсем другой человек, тебя всё-таки отмазал.";
inline constexpr std::string_view r10c = "С победой тебя, друг!";

// R11
inline constexpr std::string_view r11 = "Я не понимаю, что ты собрался делать?";

// --- The rope ---

// R12
// The rope is well preserved and needs no repairing.
inline constexpr std::string_view r12 = "Верёвка сохранилась на славу - чинить тут нечего.";

// R13
// The player starts tearing at the rope with his skinny little arms, and nothing comes of
// it.
inline constexpr std::string_view r13 = "Ты начинаешь рвать верёвку своими тощими ручонками, но ничего у тебя не выходит.";

// R14
inline constexpr std::string_view r14 = "Угу, в музей...";

// R15
inline constexpr std::string_view r15 = "Ты просто немного устал - иди поспи.";

// R16
inline constexpr std::string_view r16 = "Верёвку включить невозможно!";

// R17
// An old, frayed rope, half a century old, that has not lost its strength.
inline constexpr std::string_view r17 = "Старая потрёпанная верёвка, ей уже полвека, а крепость свою не потеряла.";

// R18
// No way: the rope will come in handy after the next drinking bout.
inline constexpr std::string_view r18 = "Ну уж нет: верёвка ещё пригодится после следующей пьянки.";

// R19
inline constexpr std::string_view r19 = "Да она у тебя в кармане!";

// --- The beer ---

// R20
inline constexpr std::string_view r20 = "Тебя в детстве не роняли?";

// R21
// The player meant to break the bottle, but nothing came of it.
inline constexpr std::string_view r21 = "Ты собрался было грохнуть бутылку, да ничего из этого не вышло.";

// R22
inline constexpr std::string_view r22 = "Мечтай!";

// R23
// The player does not feel like drinking any more of this poison and decides to save the
// hellish brew for some guests.
inline constexpr std::string_view r23 = "Пить эту отраву тебе больше неохота - адское пойло ты решаешь приберечь для гостей.";

// R24
// The player pulls the cap off with his teeth, spits it out, takes a swig and puts the
// bottle back into his pocket; the beer seems to be thinned with acetone, and he can hardly stand
// on his feet.
inline constexpr std::string_view r24 = "Ты срываешь пробку зубами, сплёвываешь её, делаешь глоток и суёшь бутылку обратно в карман. Пиво, похоже, разбавлено ацетоном: ты еле стоишь на ногах.";

// R25
// How dumb must one be even to think of switching on a beer.
inline constexpr std::string_view r25 = "Это каким же тупым надо быть, чтобы вообще додуматься включить пиво?";

// R26
// The label shows burghers fighting with sticks; it looks German at first sight, but a small
// line at the bottom says it was made in China.
inline constexpr std::string_view r26 = "На этикетке бюргеры дубасят друг друга палками. С виду вроде немецкое, но внизу мелкими буквами написано, что сделано в Китае.";

// R27
// Only someone unwell in the head would throw away a whole bottle of beer.
inline constexpr std::string_view r27 = "Только больной на голову выбросит целую бутылку пива.";

// R28
// The player takes the bottle out of his pocket and studies the pictures on its label.
inline constexpr std::string_view r28 = "Ты достаёшь бутылку из кармана и разглядываешь картинки на этикетке.";

// --- The fridge, in the kitchen ---

// R29
inline constexpr std::string_view r29 = "Холодильник не сломан, чтобы его чинить.";

// R30
// To break the fridge the player kicks it and breaks his little toe.
inline constexpr std::string_view r30 = "Чтобы сломать холодильник, ты со всей дури пинаешь его ногой и ломаешь себе мизинец.";

// R31
// There is no parcel big enough to post such a hulk.
inline constexpr std::string_view r31 = "Нет такой посылки, в которую влезла бы эта бандура.";

// R32
// The player turns the metal handle and pulls the door open; there is nothing inside but a
// bottle of beer, which he takes and puts into the longest pocket of his trousers.
inline constexpr std::string_view r32 = "Ты поворачиваешь железную ручку и дёргаешь дверцу. Внутри шаром покати, только бутылка пива - её ты забираешь и суёшь в самый длинный карман штанов.";

// R33
// The fridge's black cord runs into the socket; the fridge is already on.
inline constexpr std::string_view r33 = "Чёрный шнур холодильника и так воткнут в розетку - он уже включён.";

// R34
// An ordinary small white fridge of Soviet make.
inline constexpr std::string_view r34 = "Самый обычный маленький белый холодильник советского производства.";

// R35
// The fridge is one of the few things the player did not gamble away yesterday, so there is
// no sense in throwing it out.
inline constexpr std::string_view r35 = "Холодильник - одна из немногих вещей, которые ты вчера не продул, так что выбрасывать его нет смысла.";

// R36
// The player lifts the fridge with both arms, at once lets out a sound and puts it back in
// its place.
inline constexpr std::string_view r36 = "Ты поднимаешь холодильник обеими руками, тут же издаёшь характерный звук и ставишь его на место.";

// --- The wardrobe, in the hall ---

// R37
// There was once a craftsman who built little houses out of toothpicks, but he seems to have
// keeled over after three of them.
inline constexpr std::string_view r37 = "Жил когда-то мастер, который строил домики из зубочисток, да, похоже, на третьем отбросил коньки.";

// R38
// A mocking question whether the player wants to smash the boards like a karate master, and
// advice to spare his feeble little hands.
inline constexpr std::string_view r38 = "Что, решил расколотить доски, как мастер карате? Побереги свои хилые ручки.";

// R39
// A lifelong dream come true: now the player has more toothpicks than he could ever use.
inline constexpr std::string_view r39a = "Сбылась мечта всей твоей жизни: теперь зубочисток у тебя столько, что до конца дней не извести.";
inline constexpr std::string_view r39b = "Во! Верёвка!";

// R40
// A pity there is no internet access, or the player would send it off by e-mail.
inline constexpr std::string_view r40 = "Жаль, выхода в интернет нет, а то отправил бы ты его по мылу.";

// R41
// The player tries to open the wardrobe and fails; its door needs a key.
inline constexpr std::string_view r41 = "Ты пытаешься открыть шкаф, но ничего не выходит: на дверце замок, нужен ключ.";

// R42
// The player tries to switch the wardrobe on, again and again, and swears.
inline constexpr std::string_view r42 = "Ты пытаешься включить шкаф - раз, другой, третий - и ругаешься последними словами.";

// R43
// An old oak wardrobe, oaken in every sense; nothing has been kept in it since the war, its
// key seems never to have existed, and it stands in the room as an ornament.
inline constexpr std::string_view r43 = "Старый дубовый шкаф, дубовый во всех смыслах. С войны в нём ничего не хранилось, ключа от него, похоже, отродясь не было, и стоит он в комнате для красоты.";

// R44
// The same paragraph as R38.
inline constexpr std::string_view r44 = r38;

// R45
// Nobody knows how the wardrobe was ever carried in, but it can only go out in pieces, so
// the player starts taking it apart.
inline constexpr std::string_view r45a = "Как этот шкаф вообще сюда затащили - никто не знает, а вынести его можно разве что по частям. Ты начинаешь его разбирать.";
// Before he has finished breaking it up he finds inside a rope, a moth that starved to
// death, and the corroded key to this very wardrobe.
inline constexpr std::string_view r45b = "Не успев доломать его до конца, ты находишь внутри верёвку, моль, сдохшую с голодухи, и проржавевший ключ от этого самого шкафа.";

// R46
// The wardrobe is big, and the player cannot carry it alone.
inline constexpr std::string_view r46 = "Шкаф здоровенный - одному тебе его не унести.";

// --- The screwdriver, anywhere ---

// R47
// Breaking a screwdriver is not that easy, least of all with the player's feeble hands.
inline constexpr std::string_view r47 = "Сломать отвёртку не так-то просто, а уж твоими слабенькими руками - тем более.";

// R48
// The player scolds the screwdriver, asks what he is to do with it, and finds himself sent
// packing in return.
inline constexpr std::string_view r48 = "Ты кроешь отвёртку на чём свет стоит: ну и что тебе с ней делать? А в ответ тебя посылают куда подальше.";

// R49
// Only in a madhouse do people switch on a screwdriver made of two parts.
inline constexpr std::string_view r49 = "Отвёртку из двух частей включают только в дурдоме.";

// R50
// At first sight an ordinary screwdriver with a ginger handle; a pity that the one with the
// ratchet ended up in somebody else's pocket.
inline constexpr std::string_view r50 = "На первый взгляд обычная отвёртка с рыжей ручкой. Жаль, та, что с трещоткой, уехала в чужом кармане.";

// R51
// Just to get rid of the screwdriver the player goes out onto the balcony and hurls it down;
// a foreign car's alarm starts to wail, and he is promised release in about nine years.
inline constexpr std::string_view r51a = "Просто чтобы избавиться от отвёртки, ты выходишь на балкон и швыряешь её вниз. Тут же истошно воет сигнализация какой-то иномарки, и тебе обещают свободу лет эдак через девять.";
// Exactly 44 spaces, then the verdict.
inline constexpr std::string_view r51b = "                                            !ГЕЙМ ОВЕР, ЧУВАК!";

// R52
// The player stands there holding the screwdriver like a fool; a jibe tells him to screw his
// brains into shape with it and perhaps grow wiser.
inline constexpr std::string_view r52 = "Ты стоишь как дурак с отвёрткой в руке. Подкрути-ка ею себе мозги - глядишь, поумнеешь.";

// R53
// Many have tried to repair a screwdriver that is not broken, and not all of them succeeded.
inline constexpr std::string_view r53 = "Многие пытались починить несломанную отвёртку, и не всем это удалось.";

// R54
// The player tries to open the screwdriver and hears a shout from inside that it is
// occupied.
inline constexpr std::string_view r54a = "Ты пытаешься открыть отвёртку и слышишь изнутри вопль: «Занято!»";
inline constexpr std::string_view r54b = "Лечиться надо, друг, лечиться...";

// --- The computer, in the machine room ---

// R55
inline constexpr std::string_view r55 = "Да не сломан комп... кажется...";

// R56
// A pity the computer does not fit into an envelope; the player has long wanted to post it
// to his grandfather, who could chop firewood on it.
inline constexpr std::string_view r56 = "Жаль, комп в конверт не влезает, а то ты давно хотел отправить его деду - пусть бы дрова на нём колол.";

// R57
// The player takes the cover off the system unit of his beast and finds inside... a
// screwdriver, with a grinning smiley at the end.
inline constexpr std::string_view r57 = "Ты снимаешь крышку с системного блока своего зверя и находишь внутри... отвёртку :-D";

// R58
// The computer beeps and whirs as usual and the mockingly nicknamed operating system boots;
// poking about the hard disks the player finds nothing new and switches the machine off.
inline constexpr std::string_view r58 = "Комп, как обычно, пищит и жужжит, и грузится Мастдай. Ты шаришься по винчестерам, ничего нового не находишь и вырубаешь машину.";

// R59
// An excellent computer, only a year old; its hard disk holds plenty of hacker junk, but to
// get at it the computer has to be switched on.
inline constexpr std::string_view r59 = "Отличный комп, всего год от роду. На винте полно хакерского барахла, но чтобы до него добраться, комп надо включить.";

// R60
// The player cannot bring himself to throw out such a computer.
inline constexpr std::string_view r60 = "Рука не поднимается выбросить такой комп.";

// R61
// The mere thought of breaking his own computer suddenly makes the player feel like an
// idiot.
inline constexpr std::string_view r61 = "От одной мысли сломать собственный комп ты вдруг чувствуешь себя идиотом.";

// R62
// However hard he tries, the player cannot see why he should take the computer.
inline constexpr std::string_view r62 = "Как ни пыжишься, не можешь сообразить, на кой тебе брать комп.";

// --- Nothing chosen ---

// R63
// The player thought for a very long time about what to do now, but for the moment no idea
// came to him.
inline constexpr std::string_view r63 = "Ты долго-долго думал, чем бы теперь заняться, но ни одна идея пока так и не пришла в голову.";

// --- The window ---

inline constexpr std::string_view windowTitle = " Brindlecove [Text Quest]";
inline constexpr std::string_view enter = "ввод";
inline constexpr std::string_view clear = "очистить";
inline constexpr std::string_view restart = "заново";
inline constexpr std::string_view help = "помощь";
inline constexpr std::string_view author = "автор";
inline constexpr std::string_view exit = "выход";
inline constexpr std::string_view menuHeading = "[ game menu ]";
inline constexpr std::string_view movesCaption = "Ходов:";
inline constexpr std::string_view objectsCaption = "Предметы:";
inline constexpr std::string_view roomCaption = "Комната:";
inline constexpr std::string_view stateCaption = "Состояние:";

// Names a screen reader gives the boxes that have no caption beside them.
inline constexpr std::string_view storyName = "История";
inline constexpr std::string_view actionName = "Действие";
inline constexpr std::string_view objectName = "Предмет";

// Shown beside the move counter when it can count no further: the day is over and only
// "заново" goes on.
inline constexpr std::string_view outOfMoves = "Всё, день кончился, ходов больше нет. Дальше только «заново».";

// --- About and Help ---

inline constexpr std::string_view aboutTitle = "About";
inline constexpr std::string_view helpTitle = "Help";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view banner = "[ Brindlecove ]  ";
inline constexpr std::string_view authorLine = "  Brindlecove Team   [brindlecove]";
inline constexpr std::string_view webAddress = " https://brindlecove.example/";
inline constexpr std::string_view mailAddress = " e-mail: hi@brindlecove.example";
// One sentence, in three lines with a short third one so the OK button stays clear of it: an
// interesting quest, in its authors' view, whose many jokes will not let even the gloomiest
// gamer get bored. Lines are joined by "\n".
inline constexpr std::string_view blurb = "Интересный, по мнению авторов, квест:\nуйма приколов не даст скучать и самому\nмрачному геймеру.";
inline constexpr std::string_view helpHeading = "Помощь";
inline constexpr std::string_view helpText =
    "Передвижение по квартире производится путём нажатия кнопок:\r\n"
    "1. север\r\n"
    "2. запад\r\n"
    "3. восток\r\n"
    "4. юг\r\n"
    "\r\n"
    "С предметами можно производить любые из восьми возможных операций:\r\n"
    "1. взять\r\n"
    "2. выбросить\r\n"
    "3. исследовать\r\n"
    "4. и т. д.\r\n"
    "\r\n"
    "После ввода параметров нажмите кнопку [ввод].\r\n";

// --- The game in a terminal (brindlecove-tty) ---
// The status line reuses the window's captions above; "{}" marks where the program puts a value.

inline constexpr std::string_view ttySelected = "Выбрано:";
inline constexpr std::string_view ttyActions = "Действия:";
inline constexpr std::string_view ttyDirections = "Куда идти:";
inline constexpr std::string_view ttyMenu = "Ещё:";
inline constexpr std::string_view ttyPrompt = "Что дальше? ";
// A line the player typed that names a choice not on offer right now; then the keys that are.
inline constexpr std::string_view ttyNotPossible = "«{}» - сейчас так не выйдет. Можно: {}.";
// A line that names nothing at all; then the keys on offer.
inline constexpr std::string_view ttyNotUnderstood = "«{}» - это что вообще? Можно: {}.";
// Printed before the opening text when the day starts over.
inline constexpr std::string_view ttyRestarted = "Заново так заново.";
// What the keys are, after the help text.
inline constexpr std::string_view ttyKeys = "Клавиши: 1-8 - действия; первая буква предмета (у верёвки - р); с, ю, в, з или n, s, e, w - куда идти; 0 - ввод, «-» - очистить, «!» - заново, «?» - помощь, q - выход. Годится и слово целиком: «открыть», «север». Пустая строка - ещё раз показать, что можно.";
inline constexpr std::string_view ttyGoodbye = "Ну, бывай!";
// On standard error when the story cannot be written out; the system's reason follows.
inline constexpr std::string_view ttyWriteFailed = "brindlecove-tty: текст не выводится: ";

} // namespace game::text
// clang-format on
