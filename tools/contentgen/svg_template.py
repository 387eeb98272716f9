"""Fills the art sources' {{expression}} slots.

An art source is an SVG file with slots such as {{W}}, {{leaf}} or
{{40 + 12 * cos(f * 0.785)}}. Names come from the palette, the picture's
size (W, H) and the manifest's parameters. Expressions are arithmetic over
numbers and names with a few maths functions; nothing else is evaluated, so
a source cannot run code.
"""

import ast
import math
import operator
import re

SLOT_RE = re.compile(r"\{\{(.*?)\}\}", re.S)

_BINARY = {
    ast.Add: operator.add, ast.Sub: operator.sub, ast.Mult: operator.mul,
    ast.Div: operator.truediv, ast.FloorDiv: operator.floordiv, ast.Mod: operator.mod,
    ast.Pow: operator.pow,
}
_FUNCTIONS = {
    "sin": math.sin, "cos": math.cos, "sqrt": math.sqrt, "abs": abs,
    "min": min, "max": max, "round": round, "int": int,
}
_CONSTANTS = {"pi": math.pi}


class TemplateError(Exception):
    pass


def _evaluate(node, names):
    if isinstance(node, ast.Expression):
        return _evaluate(node.body, names)
    if isinstance(node, ast.Constant) and isinstance(node.value, (int, float, str)):
        return node.value
    if isinstance(node, ast.Name):
        if node.id in names:
            return names[node.id]
        if node.id in _CONSTANTS:
            return _CONSTANTS[node.id]
        raise TemplateError(f"unknown name '{node.id}'")
    if isinstance(node, ast.UnaryOp) and isinstance(node.op, (ast.USub, ast.UAdd)):
        value = _evaluate(node.operand, names)
        return -value if isinstance(node.op, ast.USub) else value
    if isinstance(node, ast.BinOp) and type(node.op) in _BINARY:
        left, right = _evaluate(node.left, names), _evaluate(node.right, names)
        try:
            return _BINARY[type(node.op)](left, right)
        except (TypeError, ZeroDivisionError) as error:
            raise TemplateError(str(error)) from None
    if isinstance(node, ast.IfExp):
        return _evaluate(node.body if _evaluate(node.test, names) else node.orelse, names)
    if isinstance(node, ast.Compare) and len(node.ops) == 1:
        left, right = _evaluate(node.left, names), _evaluate(node.comparators[0], names)
        table = {ast.Lt: operator.lt, ast.LtE: operator.le, ast.Gt: operator.gt, ast.GtE: operator.ge,
                 ast.Eq: operator.eq, ast.NotEq: operator.ne}
        if type(node.ops[0]) in table:
            return table[type(node.ops[0])](left, right)
    if (isinstance(node, ast.Call) and isinstance(node.func, ast.Name) and node.func.id in _FUNCTIONS
            and not node.keywords):
        return _FUNCTIONS[node.func.id](*[_evaluate(arg, names) for arg in node.args])
    raise TemplateError(f"'{ast.unparse(node)}' is not allowed in an art source")


def evaluate(expression, names):
    try:
        tree = ast.parse(expression.strip(), mode="eval")
    except SyntaxError:
        raise TemplateError(f"'{expression.strip()}' is not an expression") from None
    return _evaluate(tree, names)


def format_value(value):
    """Numbers as short decimals (so the same inputs give the same text)."""
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        text = f"{value:.3f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def fill(source, names):
    """Replaces every slot of `source`; raises TemplateError naming the slot."""
    def replace(match):
        try:
            return format_value(evaluate(match.group(1), names))
        except TemplateError as error:
            raise TemplateError(f"slot {{{{{match.group(1).strip()}}}}}: {error}") from None
    return SLOT_RE.sub(replace, source)


def parse_parameters(text, names):
    """Reads a manifest's "name=expression; name=expression" list, each
    expression evaluated over the names before it (the palette included)."""
    result = {}
    scope = dict(names)
    for part in filter(None, (piece.strip() for piece in text.split(";"))):
        name, sep, expression = part.partition("=")
        name = name.strip()
        if not sep or not name.isidentifier():
            raise TemplateError(f"'{part}' is not a name=expression parameter")
        value = evaluate(expression, scope)
        result[name] = value
        scope[name] = value
    return result
