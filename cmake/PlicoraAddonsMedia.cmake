# SPDX-License-Identifier: LGPL-2.1-or-later
# Pictures and a short video made at build time with ImageMagick and FFmpeg,
# for the media viewer's tests and the gallery: nothing is downloaded.
#
#   plicora_addons_add_media(<target> MODULE <QML module name>)
#
# makes <target>, which writes the media into the folder of a file-based QML
# module <name> under QT_QML_OUTPUT_DIRECTORY, with a singleton `Media`:
# `Media.available` (false when a tool is missing), `Media.landscape`,
# `Media.portrait`, `Media.animation` (a GIF), `Media.thumbnail` (the video's
# first frame, small) and `Media.video` (two seconds, 320 × 240, H.264 in
# MP4 or MPEG-4 part 2 where no H.264 encoder is there).
find_program(PLICORA_ADDONS_CONVERT NAMES magick convert)
find_program(PLICORA_ADDONS_FFMPEG ffmpeg)

function(plicora_addons_add_media target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "")
    set(dir "${QT_QML_OUTPUT_DIRECTORY}/${arg_MODULE}")
    set(available false)
    set(outputs "")
    if(PLICORA_ADDONS_CONVERT AND PLICORA_ADDONS_FFMPEG)
        set(available true)
        set(outputs "${dir}/landscape.png" "${dir}/portrait.png" "${dir}/animation.gif"
                    "${dir}/video.mp4" "${dir}/thumbnail.png")
        add_custom_command(OUTPUT ${outputs}
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${dir}"
            COMMAND "${PLICORA_ADDONS_CONVERT}" -size 640x400 "gradient:#3a7bd5-#00d2ff"
                    -fill white -draw "circle 320,200 320,120" "${dir}/landscape.png"
            COMMAND "${PLICORA_ADDONS_CONVERT}" -size 300x500 "gradient:#f7971e-#ffd200"
                    -fill "#7a3e00" -draw "rectangle 100,150 200,350" "${dir}/portrait.png"
            COMMAND "${PLICORA_ADDONS_CONVERT}" -delay 20 -size 120x120
                    xc:red xc:green xc:blue -loop 0 "${dir}/animation.gif"
            COMMAND "${PLICORA_ADDONS_FFMPEG}" -loglevel error -y -f lavfi
                    -i testsrc=duration=2:size=320x240:rate=25 -pix_fmt yuv420p "${dir}/video.mp4"
            COMMAND "${PLICORA_ADDONS_FFMPEG}" -loglevel error -y -i "${dir}/video.mp4"
                    -frames:v 1 -vf scale=160:120 "${dir}/thumbnail.png"
            COMMENT "Making the pictures and the video of ${arg_MODULE}"
            VERBATIM)
    else()
        message(STATUS "ImageMagick or FFmpeg missing: ${arg_MODULE} has no media")
    endif()
    file(WRITE "${dir}/qmldir" "module ${arg_MODULE}\nsingleton Media 1.0 Media.qml\n")
    file(WRITE "${dir}/Media.qml" "// Made by the build: where the media of ${arg_MODULE} lie.
pragma Singleton
import QtQml

QtObject {
    readonly property bool available: ${available}
    readonly property url landscape: \"file://${dir}/landscape.png\"
    readonly property url portrait: \"file://${dir}/portrait.png\"
    readonly property url animation: \"file://${dir}/animation.gif\"
    readonly property url thumbnail: \"file://${dir}/thumbnail.png\"
    readonly property url video: \"file://${dir}/video.mp4\"
}
")
    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
