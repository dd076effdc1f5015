// split-icons.js ICONS_JSON FOLDER: writes each icon of a set as an SVG fragment centred in a box of 512 units, so
// that the baker reads the few it needs instead of a hundred megabytes of JSON.
const fs = require("fs");

const BOX = 512;
const [source, folder] = process.argv.slice(2);
const set = JSON.parse(fs.readFileSync(source, "utf8"));

fs.mkdirSync(folder, { recursive: true });
for (const [name, icon] of Object.entries(set.icons)) {
    const width = icon.width ?? set.width;
    const height = icon.height ?? set.height;
    const scale = BOX / Math.max(width, height);
    const shift = `${(BOX - width * scale) / 2} ${(BOX - height * scale) / 2}`;
    // A one-colour icon takes the paint of whatever draws it.
    const body = icon.body.replaceAll(' fill="currentColor"', "");
    fs.writeFileSync(`${folder}/${name}.svg`, `<g transform="translate(${shift}) scale(${scale})">${body}</g>`);
}
