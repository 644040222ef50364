"""Runs content rules on a scene and on copies of it broken on purpose: each rule must pass on
the scene as it is and report every broken copy it is given, so that no rule is a check that
cannot fail."""
import copy
import sys


def run_rules(scene, rules, broken_copies):
    """Prints each problem and each broken copy a rule misses; True when there were none."""
    ok = True
    for rule in rules:
        for problem in rule(scene):
            print("%s: %s" % (rule.__name__, problem), file=sys.stderr)
            ok = False
        for i, breaking in enumerate(broken_copies[rule]):
            broken = copy.deepcopy(scene)
            breaking(broken)
            if not rule(broken):
                print("%s does not see broken copy %d" % (rule.__name__, i + 1), file=sys.stderr)
                ok = False
    return ok
