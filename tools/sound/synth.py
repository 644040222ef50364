"""The sound-effect synthesiser: layers of tones, filtered noise and resonant clicks, each with
its envelope,
mixed into one mono clip. Pure Python, no packages, and the same recipe always gives the
same samples (the noise comes from a seeded generator)."""
import math

RATE = 22050
EDGE = 0.004  # seconds of fade at each end of a layer, so nothing starts or stops with a click


class Noise:
    """A small linear congruential generator: the same seed, the same noise on every machine."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def envelope(t, length, attack, decay):
    """Linear attack, exponential decay (time constant `decay`, or none), short fade out."""
    level = min(1.0, t / attack) if attack > 0 else 1.0
    if decay:
        level *= math.exp(-max(0.0, t - attack) / decay)
    level *= min(1.0, (length - t) / EDGE, t / EDGE if attack <= 0 else 1.0)
    return max(0.0, level)


def glide(start, end, t, length):
    """From `start` to `end` over the layer, evenly in pitch."""
    if end is None or end == start:
        return start
    return start * (end / start) ** (t / length)


WAVES = {
    "sine": lambda p: math.sin(2 * math.pi * p),
    "triangle": lambda p: 4 * abs((p % 1.0) - 0.5) - 1,
    "square": lambda p: 1.0 if (p % 1.0) < 0.5 else -1.0,
    "saw": lambda p: 2 * (p % 1.0) - 1,
}


def tone(layer):
    """A pitched layer: `freq` (gliding to `to`), `wave`, inharmonic `partials` [[ratio, level,
    decay], ...] for bells and metal, `vibrato` [rate, depth in semitones]."""
    length = layer["dur"]
    n = int(length * RATE)
    partials = layer.get("partials", [[1, 1, None]])
    wave = WAVES[layer.get("wave", "sine")]
    vib_rate, vib_depth = layer.get("vibrato", [0, 0])
    phases = [0.0] * len(partials)
    out = []
    for i in range(n):
        t = i / RATE
        f = glide(layer["freq"], layer.get("to"), t, length)
        if vib_depth:
            f *= 2 ** (vib_depth * math.sin(2 * math.pi * vib_rate * t) / 12)
        v = 0.0
        for k, (ratio, level, *rest) in enumerate(partials):
            phases[k] += f * ratio / RATE
            part_decay = rest[0] if rest and rest[0] else None
            v += level * wave(phases[k]) * (math.exp(-t / part_decay) if part_decay else 1.0)
        out.append(v * envelope(t, length, layer.get("attack", 0.002), layer.get("decay")))
    return out


def resonate(x, f, q, state):
    """One step of a two-pole resonator at `f` Hz; state holds its last two outputs."""
    r = math.exp(-math.pi * f / (q * RATE))
    y = (1 - r) * x + 2 * r * math.cos(2 * math.pi * f / RATE) * state[0] - r * r * state[1]
    state[1], state[0] = state[0], y
    return y


def noise(layer):
    """Noise through a resonant band-pass at `band` Hz (gliding to `to`) of width `q`, or
    plain low-passed at `lowpass`. `wobble` [rate, depth] moves the band at random steps, as
    water does; `tremolo` [rate, depth] pulses the level, as a ratchet or a gurgle does."""
    length = layer["dur"]
    n = int(length * RATE)
    rng = Noise(layer.get("seed", 1))
    band, q = layer.get("band"), layer.get("q", 4.0)
    lowpass = layer.get("lowpass")
    wobble_rate, wobble_depth = layer.get("wobble", [0, 0])
    trem_rate, trem_depth = layer.get("tremolo", [0, 0])
    state, lp = [0.0, 0.0], 0.0
    shift, next_shift = 1.0, 0
    out = []
    for i in range(n):
        t = i / RATE
        x = rng.next()
        if band:
            if wobble_depth and i >= next_shift:
                shift = 2 ** (wobble_depth * rng.next())
                next_shift = i + int(RATE / wobble_rate)
            f = min(glide(band, layer.get("to"), t, length) * shift, RATE * 0.45)
            v = resonate(x, f, q, state)
        else:
            a = 1 - math.exp(-2 * math.pi * (lowpass or RATE / 2) / RATE)
            lp += a * (x - lp)
            v = lp
        if trem_depth:
            v *= 1 - trem_depth * (0.5 + 0.5 * math.cos(2 * math.pi * trem_rate * t))
        out.append(v * envelope(t, length, layer.get("attack", 0.001), layer.get("decay")))
    return out


def pulses(layer):
    """Clicks at `rate` per second (gliding to `to`), each a little early or late by `jitter`
    (share of the period), ringing in a resonance at `band` Hz of width `q`: wood or a hinge
    that sticks and slips, a ratchet."""
    length = layer["dur"]
    n = int(length * RATE)
    rng = Noise(layer.get("seed", 1))
    jitter = layer.get("jitter", 0.3)
    state = [0.0, 0.0]
    next_click, out = 0.0, []
    for i in range(n):
        t = i / RATE
        x = 0.0
        if t >= next_click:
            x = 1.0 if rng.next() > 0 else -1.0
            period = 1.0 / glide(layer["rate"], layer.get("to"), t, length)
            next_click = t + period * (1 + jitter * rng.next())
        y = resonate(x, layer["band"], layer.get("q", 10.0), state)
        out.append(y * envelope(t, length, layer.get("attack", 0.001), layer.get("decay")))
    return out


KINDS = {"tone": tone, "noise": noise, "pulses": pulses}
REQUIRED = {"tone": ("freq", "dur"), "noise": ("dur",), "pulses": ("rate", "band", "dur")}


def recipe_problem(recipe):
    """Why a recipe cannot be rendered, or None."""
    layers = recipe.get("layers")
    if not isinstance(layers, list) or not layers:
        return "needs a list of layers"
    for i, layer in enumerate(layers):
        kind = layer.get("kind")
        if kind not in KINDS:
            return f"layer {i}: kind must be one of {', '.join(KINDS)}, not {kind!r}"
        for field in REQUIRED[kind]:
            if not isinstance(layer.get(field), (int, float)) or layer[field] <= 0:
                return f"layer {i} ({kind}): '{field}' must be a positive number"
        if kind == "noise" and not (layer.get("band") or layer.get("lowpass")):
            return f"layer {i} (noise): needs a 'band' or a 'lowpass'"
    return None


def render(recipe):
    """The clip of a recipe: its layers mixed at their start times (`at`, seconds), each at
    its `gain` (a layer's peak), and the whole brought to the recipe's `peak` (share of full scale)."""
    layers = recipe["layers"]
    length = max(l.get("at", 0) + l["dur"] for l in layers)
    mix = [0.0] * (int(length * RATE) + 1)
    for layer in layers:
        start = int(layer.get("at", 0) * RATE)
        samples = KINDS[layer["kind"]](layer)
        # each layer at full scale first, so that `gain` alone sets the balance between them
        gain = layer.get("gain", 1.0) / max(1e-9, max(abs(v) for v in samples))
        for i, v in enumerate(samples):
            mix[start + i] += gain * v
    top = max(1e-9, max(abs(v) for v in mix))
    scale = recipe.get("peak", 0.7) * 32767 / top
    return [max(-32768, min(32767, round(v * scale))) for v in mix]
