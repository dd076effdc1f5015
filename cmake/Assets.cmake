# Lays out <build>/assets, the folder that the programs read from beside themselves.
set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_OUTPUT}/fonts)
add_custom_target(assets ALL)

# Tables and layouts are read as they are written, so an edit needs no build.
file(CREATE_LINK ${ASSET_SOURCE}/tables ${ASSET_OUTPUT}/CSV SYMBOLIC)
file(CREATE_LINK ${ASSET_SOURCE}/layouts ${ASSET_OUTPUT}/layouts SYMBOLIC)

find_file(LATIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(CHINESE_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(CREATE_LINK ${LATIN_FONT} ${ASSET_OUTPUT}/fonts/main.ttf SYMBOLIC)
file(CREATE_LINK ${CHINESE_FONT} ${ASSET_OUTPUT}/fonts/fallback.ttf SYMBOLIC)

# The screenplays become the dialogue script, and texts of their own.
file(GLOB screenplays CONFIGURE_DEPENDS ${ASSET_SOURCE}/dialogue/*.txt)
set(DIALOGUE_COMPILER ${PROJECT_SOURCE_DIR}/tools/compile-dialogue.awk)
set(dialogue_script ${ASSET_OUTPUT}/OrvulanConversation.txt)
set(dialogue_texts ${PROJECT_BINARY_DIR}/dialogue_texts.txt)
add_custom_command(OUTPUT ${dialogue_script} ${dialogue_texts}
                   COMMAND awk -v script=${dialogue_script} -v texts=${dialogue_texts} -f ${DIALOGUE_COMPILER}
                           ${screenplays}
                   DEPENDS ${screenplays} ${DIALOGUE_COMPILER} COMMENT "Compiling the dialogues")

# The text files are joined, in name order, into the one language table.
file(GLOB text_files CONFIGURE_DEPENDS ${ASSET_SOURCE}/text/*.txt)
set(language_table ${ASSET_OUTPUT}/Finally.txt)
add_custom_command(OUTPUT ${language_table} COMMAND cat ${text_files} ${dialogue_texts} > ${language_table}
                   DEPENDS ${text_files} ${dialogue_texts} COMMENT "Joining the texts")
add_custom_target(texts DEPENDS ${language_table} ${dialogue_script})
add_dependencies(assets texts)

# The licences of the fonts and icons ask that these travel with the game.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/CREDITS.md ${ASSET_OUTPUT}/CREDITS.md SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/licences ${ASSET_OUTPUT}/licences SYMBOLIC)

include(${CMAKE_CURRENT_LIST_DIR}/Audio.cmake)
