"""The lines that the bench's programs print, read back: "name=value" for one value, and records,
"KIND FIELD...", one a line, for a series."""


def parse_values(output, what):
    """Every name=value line of output; what (the program and its arguments) names it in the
    error when there is none."""
    values = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
    if not values:
        raise SystemExit(f"{what} reported nothing")
    return values


def parse_records(output, kind):
    """The fields of every record of kind in output, in order."""
    return [
        fields[1:] for fields in map(str.split, output.splitlines()) if fields and fields[0] == kind
    ]


def read_until_ready(process, what):
    """The running process's lines up to and including ready=1."""
    values = {}
    for line in process.stdout:
        name, _, value = line.strip().partition("=")
        values[name] = value
        if name == "ready":
            return values
    raise SystemExit(f"{what} ended before it was ready")
