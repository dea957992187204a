#!/usr/bin/env python3
"""Gives each line of a table of types (tools/tipos_dos_leiautes.py's, on the standard input) the blanks of its
schemas' type, and a line to each name of XML (xs:ID, xs:NCName) that the table leaves without one:

    tools/tipos_dos_leiautes.py NOME PASTA RAIZ.xsd... | tools/brancos_dos_tipos.py PASTA RAIZ.xsd... > tabela.inc

With --por-caminho, as tipos_dos_leiautes.py's own option, a group's lines by its path where it needs one.

A type collapses its blanks where its whiteSpace facet says so or, with none, where it is not of xs:string (xs:token,
xs:ID, numbers, dates, base 64); its line then ends in TipoDoLeiaute::Recolhidos. An element that one schema types
so and another not is collapsed, so that the table never refuses what either takes."""
import os
import re
import sys

TIPOS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'tipos_dos_leiautes.py')

# The walk over the schemas is the table's own: its functions, without its run.
ns = {'__name__': 'tipos_dos_leiautes'}
fonte = open(TIPOS, encoding='utf-8').read()
exec(compile(re.sub(r'^main\(\)\s*$', '', fonte, flags=re.M), TIPOS, 'exec'), ns)
local, tipo_simples = ns['local'], ns['tipo_simples']

NOMES = ('ID', 'IDREF', 'NCName')


def base(f):
    return local(f['base']) if f.get('base') else 'string'


def recolhe(f):
    if f.get('whiteSpace'):
        return f['whiteSpace'] == 'collapse'
    return base(f) not in ('string', 'normalizedString', 'anySimpleType', 'union')


def percorrer(esq, raiz, achados, por_caminho):
    """Each simple type's facets, by its group's name and its own, as tipos_dos_leiautes walks them."""
    for nomes, ct in ns['grupos'](esq, raiz, por_caminho):
        for filho, _, f, _ in ns['simples_e_grupos'](esq, ct):
            if f is not None:
                for nome in nomes:
                    achados.setdefault((nome, filho), []).append(f)


def main():
    argumentos = sys.argv[1:]
    por_caminho = '--por-caminho' in argumentos
    argumentos = [a for a in argumentos if a != '--por-caminho']
    pasta, raizes = argumentos[0], argumentos[1:]
    achados = {}
    for arquivo in raizes:
        arquivo, _, raiz = arquivo.partition(':')
        esq = ns['Esquemas'](pasta)
        esq.carregar(arquivo)
        for r in [raiz] if raiz else list(esq.elementos):
            percorrer(esq, r, achados, por_caminho)
    linhas, comentarios, tipados = [], [], set()
    for linha in sys.stdin:
        m = re.match(r'\{"([^"]*)", "([^"]*)", ', linha)
        if not m:
            comentarios.append(linha.rstrip('\n'))
            continue
        chave = (m.group(1), m.group(2))
        tipados.add(chave)
        linha = linha.rstrip('\n')
        if any(recolhe(f) for f in achados.get(chave, [])):
            linha = linha[:-2] + ', TipoDoLeiaute::Recolhidos},'
        linhas.append((chave, linha))
    for chave, casos in achados.items():
        if chave not in tipados and any(base(f) in NOMES and not f['patterns'] and f['codes'] is None for f in casos):
            linhas.append((chave, '{"%s", "%s", TipoDoLeiaute::NomeXs, 0, 0, 0, 0, "", TipoDoLeiaute::Recolhidos},'
                           % chave))
    for comentario in comentarios:
        print(comentario)
    for _, linha in sorted(linhas, key=lambda l: l[0]):
        print(linha)


main()
