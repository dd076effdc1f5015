# Compiles the screenplays of assets/dialogue (docs/CONTENT.md describes them) into what the game reads.
#   awk -v script=FILE -v texts=FILE -f compile-dialogue.awk SCREENPLAY...
# `script` receives the dialogue script; `texts` each scene's "Conversation_" text.

function fail(reason) {
  printf "%s:%d: %s\n", FILENAME, FNR, reason > "/dev/stderr"
  failed = 1
  exit 1
}

# Cuts "who: 中文 | English" into who, chinese and english.
function read_line(line,    colon, halves) {
  colon = index(line, ": ")
  if (!colon || split(substr(line, colon + 2), halves, / \| /) != 2) fail("expected \"who: 中文 | English\"")
  if (line ~ /[#$<>]|\/\/|\|\|/) fail("a line cannot hold # $ < > // or ||")
  who = substr(line, 1, colon - 1)
  chinese = halves[1]
  english = halves[2]
}

function add_line(in_chinese, in_english) {
  gsub(/,/, "<", in_chinese)
  gsub(/,/, "<", in_english)
  print ++line_count "," in_chinese > script
  scene_chinese = scene_chinese (line_count > 1 ? "$" : "") in_chinese
  scene_english = scene_english (line_count > 1 ? "$" : "") in_english
}

function choice(text,    options) {
  if (split(text, options, / & /) == 1) options[2] = "null"
  return "choose#null#1#none#" options[1] ">1&" options[2] ">2"
}

function end_scene() {
  if (scene == "") return
  if (!line_count || replies_due) fail("the scene " scene " is unfinished")
  print "@" > script
  printf "//\nConversation_%s||%s||%s||\n", scene, scene_chinese, scene_english > texts
  scene_chinese = scene_english = ""
  line_count = 0
}

/^(#|$)/ { next }

/^= / {
  read_line(substr($0, 3))
  name_chinese[who] = chinese
  name_english[who] = english
  next
}

/^\[.+\]$/ {
  end_scene()
  scene = substr($0, 2, length($0) - 2)
  if (scene in scenes) fail("the scene " scene " is repeated")
  scenes[scene] = 1
  print scene > script
  next
}

scene == "" { fail("a line outside any scene") }

/^ask: / {
  read_line($0)
  if ((chinese ~ / & /) != (english ~ / & /)) fail("the two languages offer different options")
  add_line(choice(chinese), choice(english))
  replies_due = english ~ / & / ? 2 : 0
  next
}

{
  read_line($0)
  motion = sub(/!$/, "", who) ? "shake" : "none"
  if (!(who in name_chinese)) fail(who " is not in the cast")
  # The reply to a first option steps over the reply to the second.
  step = replies_due == 2 ? 2 : 1
  if (replies_due) replies_due--
  add_line(who "#" name_chinese[who] "#1#" motion "#" chinese ">" step,
           who "#" name_english[who] "#1#" motion "#" english ">" step)
}

END { if (!failed) end_scene() }
