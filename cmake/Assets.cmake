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

# Joins the text files of a folder, in name order, into one resource.
function(join_texts resource folder)
  file(GLOB parts CONFIGURE_DEPENDS ${ASSET_SOURCE}/${folder}/*.txt)
  set(output ${ASSET_OUTPUT}/${resource}.txt)
  add_custom_command(OUTPUT ${output} COMMAND cat /dev/null ${parts} > ${output} DEPENDS ${parts}
                     COMMENT "Joining ${resource}")
  add_custom_target(text_${resource} DEPENDS ${output})
  add_dependencies(assets text_${resource})
endfunction()

join_texts(Finally text)
join_texts(OrvulanConversation dialogue)

# The licences of the fonts and icons ask that these travel with the game.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/CREDITS.md ${ASSET_OUTPUT}/CREDITS.md SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/licences ${ASSET_OUTPUT}/licences SYMBOLIC)

include(${CMAKE_CURRENT_LIST_DIR}/Audio.cmake)
