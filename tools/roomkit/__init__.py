"""The toolkit every room's tools are written with.

  scene        scene objects and components, the strip of views and close-up cells, the
               standard paths, writing a scene file
  svg          the house style's SVG writer (flat fills, a dark outline, a stroke font)
  pictures     SVG sources to PNGs and half-size copies, the pixel check, the notes that mark
               a folder as written by a tool
  raster       rsvg-convert and pngquant for one picture
  png_pixels   a PNG's pixels, for comparing what pictures show rather than their bytes
  png_write    PNG files from raw rows
  walkthrough  click-only scenario scripts from named controls
  runner       plays a script in the headless game

A room's own tables live in tools/rooms/NAME/; its tool (tools/make_NAME.py) is a driver that
puts them together with this kit.
"""
