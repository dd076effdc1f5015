# Renders assets/audio into <build>/assets/Audio: a score (.abc) becomes looping music, and a chain of sox effects
# (.sox) a sound.
find_program(SOX sox REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
set(RENDER_MUSIC ${PROJECT_SOURCE_DIR}/tools/render-music)
file(MAKE_DIRECTORY ${ASSET_OUTPUT}/Audio)

file(GLOB audio_sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/audio/*.abc ${ASSET_SOURCE}/audio/*.sox)
set(clips)
foreach(source ${audio_sources})
  cmake_path(GET source STEM id)
  if(source MATCHES "\\.abc$")
    set(clip ${ASSET_OUTPUT}/Audio/${id}.ogg)
    add_custom_command(OUTPUT ${clip} COMMAND ${RENDER_MUSIC} ${source} ${SOUND_FONT} ${clip}
                       DEPENDS ${source} ${RENDER_MUSIC} COMMENT "Rendering the music ${id}")
  else()
    set(clip ${ASSET_OUTPUT}/Audio/${id}.wav)
    # The recipe, less its comments, is the rest of the command line.
    add_custom_command(OUTPUT ${clip} COMMAND sed "/^#/d" ${source} | xargs ${SOX} -R -r 44100 -n -b 16 -c 1 ${clip}
                       DEPENDS ${source} COMMENT "Rendering the sound ${id}" VERBATIM)
  endif()
  list(APPEND clips ${clip})
endforeach()

add_custom_target(audio DEPENDS ${clips})
add_dependencies(assets audio)
