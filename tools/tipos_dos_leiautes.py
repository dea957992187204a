#!/usr/bin/env python3
"""Writes the table of each element's simple type, by its parent's name and its own, from a family's XSD files.

    tools/tipos_dos_leiautes.py [--exigidos-nao-brancos] NOME PASTA RAIZ.xsd[:ELEMENTO] [...] > src/dfe/.../tipos_NOME.inc

Each line is {"pai", "elemento", kind, a, b, c, d, "pattern or codes"} as src/dfe/xml/tipo_do_leiaute.h reads it;
an attribute is the element's "pai" and "@" with its name.
An element whose parent and name meet twice with two types keeps the one that takes more (their union where both
are codes), or, where the two are of kinds that no one type unites, a line for each, of which the reader takes a
value of any: the table never refuses what the schemas take at either place.

With --exigidos-nao-brancos, a text that its group requires and whose type keeps its blanks is held to hold more than
blanks, measured with each run of them as one: a family's choice beyond its schemas, which take a text of blanks."""
import os
import re
import sys
import xml.etree.ElementTree as ET

XS = '{http://www.w3.org/2001/XMLSchema}'


class Esquemas:
    def __init__(self, pasta):
        self.pasta = pasta
        self.simples = {}
        self.complexos = {}
        self.grupos = {}
        self.elementos = {}
        self.lidos = set()

    def carregar(self, nome):
        caminho = os.path.join(self.pasta, nome)
        if caminho in self.lidos or not os.path.exists(caminho):
            return
        self.lidos.add(caminho)
        raiz = ET.parse(caminho).getroot()
        for filho in raiz:
            if filho.tag in (XS + 'include', XS + 'import') and filho.get('schemaLocation'):
                # Beside the file that names it.
                self.carregar(os.path.join(os.path.dirname(nome), filho.get('schemaLocation')))
            elif filho.tag == XS + 'simpleType':
                self.simples[filho.get('name')] = filho
            elif filho.tag == XS + 'complexType':
                self.complexos[filho.get('name')] = filho
            elif filho.tag == XS + 'group':
                self.grupos[filho.get('name')] = filho
            elif filho.tag == XS + 'element':
                self.elementos.setdefault(filho.get('name'), filho)


def local(nome):
    return nome.split(':')[-1] if nome else nome


def facetas(esq, tipo, vistos=()):
    """The facets of a simple type: pattern(s), enumeration, lengths, and the chain of named types."""
    f = {'patterns': [], 'codes': None, 'min': None, 'max': None, 'nomes': [], 'base': None}
    restr = tipo.find(XS + 'restriction')
    if restr is None:
        union = tipo.find(XS + 'union')
        f['base'] = 'union' if union is not None else 'xs:string'
        return f
    base = restr.get('base')
    if base and not base.startswith('xs:') and local(base) in esq.simples:
        f = facetas(esq, esq.simples[local(base)])
        f['nomes'].append(local(base))
    else:
        f['base'] = base
    pats = []
    codes = []
    for c in restr:
        k = c.tag[len(XS):]
        v = c.get('value')
        if k == 'pattern':
            pats.append(v)
        elif k == 'enumeration':
            codes.append(v)
        elif k in ('minLength', 'length'):
            f['min'] = int(v)
        if k in ('maxLength', 'length'):
            f['max'] = int(v)
        elif k in ('minInclusive', 'maxInclusive', 'totalDigits', 'fractionDigits', 'minExclusive', 'whiteSpace'):
            f[k] = v
    if pats:
        f['patterns'].append('|'.join(pats) if len(pats) > 1 else pats[0])
    if codes:
        f['codes'] = codes if f['codes'] is None else [c for c in codes if c in f['codes']]
    return f


def tipo_simples(esq, elem):
    if elem.get('type'):
        nome = local(elem.get('type'))
        if elem.get('type').split(':')[0] in ('xs', 'xsd'):
            return {'patterns': [], 'codes': None, 'min': None, 'max': None, 'nomes': [], 'base': elem.get('type')}
        if nome in esq.simples:
            f = facetas(esq, esq.simples[nome])
            f['nomes'].append(nome)
            return f
        return None
    st = elem.find(XS + 'simpleType')
    if st is not None:
        return facetas(esq, st)
    if elem.find(XS + 'complexType') is None:
        return {'patterns': [], 'codes': None, 'min': None, 'max': None, 'nomes': [], 'base': 'xs:string'}
    return None


def conteudo_complexo(esq, ct):
    """The element children of a complex type, through sequences, choices, groups and extensions."""
    def visitar(no):
        for c in no:
            k = c.tag[len(XS):]
            if k == 'element':
                yield c
            elif k in ('sequence', 'choice', 'all'):
                yield from visitar(c)
            elif k == 'group' and c.get('ref'):
                g = esq.grupos.get(local(c.get('ref')))
                if g is not None:
                    yield from visitar(g)
            elif k in ('complexContent', 'simpleContent'):
                for d in c:
                    if d.get('base') and local(d.get('base')) in esq.complexos:
                        yield from visitar(esq.complexos[local(d.get('base'))])
                    yield from visitar(d)
    yield from visitar(ct)


def toma(padrao, texto):
    try:
        return re.fullmatch(padrao, texto) is not None
    except re.error:
        return False


# The named types that are a kind of their own, whatever their facets: the documents' (TDateTimeUTC...) and the NFS-e
# providers' (tsCnpj...), whose XML types alone would take more than they hold.
NOMEADOS = [('TDateTimeUTC', 'MomentoUTC'), ('TData', 'Data'), ('TTime', 'Hora'), ('TCodMunIBGE', 'Municipio'),
            ('tsCnpj', 'CNPJ'), ('tsCpf', 'CPF'), ('tsCodigoMunicipioIbge', 'Municipio')]


def forma(parte):
    """An alternative of a pattern as Formas writes it: a word, "#a-b" for a to b digits, or "@set#n" for one of
    the set's digits and n digits; None for any other."""
    m = re.fullmatch(r'\[0-9\]\{(\d+)(?:,(\d+))?\}', parte)
    if m:
        return '#%s-%s' % (m.group(1), m.group(2) or m.group(1))
    m = re.fullmatch(r'\[([0-9,]+)\]\{1\}\[0-9\]\{(\d+)\}', parte)
    if m:
        return '@%s#%s' % (m.group(1).replace(',', ''), m.group(2))
    if re.fullmatch(r'[A-Z][A-Z ]*', parte):
        return parte
    return None


def ate(teto):
    """A pattern of the whole numbers from 0 to teto, written without zeros to the left."""
    k = len(teto)
    partes = ['0'] + (['[1-9][0-9]{0,%d}' % (k - 2)] if k > 1 else [])
    for i, d in enumerate(teto):
        menor, maior = (1 if i == 0 else 0), int(d) - 1
        if maior >= menor:
            resto = k - i - 1
            partes.append(teto[:i] + '[%d-%d]' % (menor, maior) + ('[0-9]{%d}' % resto if resto else ''))
    partes.append(teto)
    return '|'.join(partes)


def classificar(f):
    """kind, a, b, c, d, texto: see TipoDoLeiaute."""
    nomes = f['nomes']
    pat = f['patterns'][-1] if f['patterns'] else None
    if f['codes'] is not None:
        return ('Codigos', 0, 0, 0, 0, '|'.join(f['codes']))
    if f['base'] and local(f['base']) == 'base64Binary':
        # Groups of four letters of the alphabet, the last padded; of its bytes' count where the type fixes it.
        letra = '[A-Za-z0-9+/]'
        if f['min'] is not None and f['min'] == f['max']:
            grupos, resto = divmod(f['min'], 3)
            fim = {0: '', 1: letra + '{2}==', 2: letra + '{3}='}[resto]
            return ('Padrao', 0, 0, 0, 0, '(%s{4}){%d}%s' % (letra, grupos, fim))
        return ('Padrao', 0, 0, 0, 0, '(%s{4})*(%s{2}==|%s{3}=)?' % (letra, letra, letra))
    for nome in reversed(nomes):
        m = re.fullmatch(r'TDec_(\d\d)(\d\d)(.*)', nome)
        # A pattern that takes zeros to the left (TDec_0302_0303) is no decimal of that kind: it judges alone.
        if m and pat and (toma(pat, '01') or toma(pat, '01.11')):
            return ('Padrao', 0, 0, 0, 0, pat)
        if m and pat:
            inteiros, casas = int(m.group(1)), int(m.group(2))
            minimo = min(n for n in range(1, casas + 1) if toma(pat, '1.' + '1' * n))
            maximo = max(n for n in range(1, 11) if toma(pat, '1.' + '1' * n))
            bandeiras = (1 if toma(pat, '0') else 0) | (2 if toma(pat, '0.' + '0' * maximo) else 0)
            if 'Max100' in m.group(3):
                bandeiras |= 4
            return ('Decimal', inteiros, minimo, maximo, bandeiras, '')
    for nome, tipo in NOMEADOS:
        if nome in nomes:
            return (tipo, 0, 0, 0, 0, '')
    if pat in ('[0-9]{14}', '[0-9]{0}|[0-9]{14}') and ('TCnpj' in nomes or 'TCnpjOpc' in nomes or not nomes):
        return ('CNPJ', 0, 0, 1 if '{0}' in pat else 0, 0, '')
    if pat == '[0-9]{11}' and 'TCpf' in nomes:
        return ('CPF', 0, 0, 0, 0, '')
    # A text restricted by a pattern of its own below the generic text's (a version "[1-9]{1}\.[0-9]{2}" of a
    # TString) is held to that pattern, which takes no blank at its ends and nothing outside the generic text's.
    proprio = 'TString' in nomes and len(f['patterns']) > 1
    texto = ('TString' in nomes and not proprio) or (pat and pat.startswith('[!-'))
    if texto:
        return ('Texto', f['min'] or 1, f['max'] or 0, 0, 0, '')
    if pat:
        m = re.fullmatch(r'\[0-9\]\{(\d+)(?:,(\d+))?\}', pat)
        if m:
            a = int(m.group(1))
            b = int(m.group(2) or a)
            teto = f.get('maxInclusive')
            # A bound below what the digits can write (ISSDSF's numbers up to 2147483647 in 12 digits) is a pattern
            # of the numbers up to it, zeros to the left and all.
            if teto and teto.isdigit() and int(teto) < 10 ** b - 1 and not f.get('minInclusive', '0').strip('0'):
                return ('Padrao', a, b, 0, 0, '0*(?:%s)' % ate(teto.lstrip('0') or '0'))
            return ('Digitos', a, b, 0, 0, '')
        m = re.fullmatch(r'\[1-9\]\{1\}\[0-9\]\{0,(\d+)\}', pat)
        if m:
            return ('Natural', 1, int(m.group(1)) + 1, 0, 0, '')
        m = re.fullmatch(r'0\|\[1-9\]\{1\}\[0-9\]\{0,(\d+)\}', pat)
        if m:
            return ('Natural', 1, int(m.group(1)) + 1, 1, 0, '')
        formas = [forma(parte) for parte in pat.split('|')]
        if all(formas):
            return ('Formas', f['min'] or 0, f['max'] or 0, 0, 0, '|'.join(formas))
        return ('Padrao', f['min'] or 0, f['max'] or 0, 0, 0, pat)
    base = local(f['base']) if f['base'] else None
    positivo = f.get('minInclusive') in ('0', '0.00', '0.0', '1') or base in (
        'nonNegativeInteger', 'positiveInteger', 'unsignedByte', 'unsignedShort', 'unsignedInt', 'unsignedLong')
    if base == 'decimal':
        casas = int(f['fractionDigits']) if 'fractionDigits' in f else 99
        return ('XsDecimal', int(f.get('totalDigits', 0)), casas, 0, 1 if positivo else 0, '')
    if base in ('int', 'integer', 'long', 'short', 'byte', 'nonNegativeInteger', 'positiveInteger', 'unsignedByte',
                'unsignedShort', 'unsignedInt', 'unsignedLong'):
        return ('XsDecimal', int(f.get('totalDigits', 0)), 0, 1, 1 if positivo else 0, '')
    if base == 'boolean':
        return ('Codigos', 0, 0, 0, 0, 'true|false|1|0')
    if base == 'dateTime':
        return ('MomentoXs', 0, 0, 0, 0, '')
    if base == 'date':
        return ('DataXs', 0, 0, 0, 0, '')
    if base == 'string' and (f['min'] or f['max']):
        return ('Texto', f['min'] or 0, f['max'] or 0, 2 if f.get('whiteSpace') == 'collapse' else 1, 0, '')
    return None


def atributos(esq, ct):
    """The attributes of a complex type itself, through its extensions, and not those of the elements inside it."""
    for c in ct:
        k = c.tag[len(XS):]
        if k == 'attribute':
            yield c
        elif k in ('complexContent', 'simpleContent'):
            for d in c:
                if d.get('base') and local(d.get('base')) in esq.complexos:
                    yield from atributos(esq, esq.complexos[local(d.get('base'))])
                yield from atributos(esq, d)


def simples_e_grupos(esq, ct):
    """Of a complex type, each attribute ("@" and its name) and each element of a simple type, as (name, node, its
    facets, None), and each element of a complex type as (name, node, None, that type)."""
    for atributo in atributos(esq, ct):
        f = tipo_simples(esq, atributo) if atributo.get('name') else None
        if f is not None:
            yield '@' + atributo.get('name'), atributo, f, None
    for filho in conteudo_complexo(esq, ct):
        if filho.get('ref'):
            filho = esq.elementos.get(local(filho.get('ref')))
            if filho is None:
                continue
        f = tipo_simples(esq, filho)
        if f is not None:
            yield filho.get('name'), filho, f, None
            continue
        interno = filho.find(XS + 'complexType')
        if interno is None and filho.get('type'):
            interno = esq.complexos.get(local(filho.get('type')))
        if interno is not None:
            yield filho.get('name'), filho, None, interno


def grupos(esq, raiz, por_caminho=False):
    """Every group from the root down, each complex type under a name once: [(the names that its lines stand under,
    its complex type)]. A group's lines stand under its own name; with por_caminho, where the root holds groups of
    one name whose elements are typed otherwise (a consultation's request's infEvento and its registration's), each
    stands under its parent's name, "/" and its own ("retEvento/infEvento")."""
    achados = {}

    def visitar(nome, ct, pai):
        chave = (nome, id(ct))
        if chave in achados:
            achados[chave][2].add(pai)
            return
        achados[chave] = (nome, ct, {pai})
        for filho, _, _, interno in simples_e_grupos(esq, ct):
            if interno is not None:
                visitar(filho, interno, nome)

    elem = esq.elementos[raiz]
    ct = elem.find(XS + 'complexType')
    if ct is None:
        ct = esq.complexos.get(local(elem.get('type')))
    if ct is None:
        return []
    visitar(raiz, ct, '')

    def tipos(ct):
        return sorted((filho, classificar(f)) for filho, _, f, _ in simples_e_grupos(esq, ct) if f is not None)

    medidos = {}
    for nome, ct, _ in achados.values():
        medidos.setdefault(nome, set()).add(repr(tipos(ct)))
    resultado = []
    for nome, ct, pais in achados.values():
        if not por_caminho or len(medidos[nome]) == 1:
            resultado.append(([nome], ct))
            continue
        resultado.append((['%s/%s' % (pai, nome) for pai in sorted(pais)], ct))
    if por_caminho:
        # Two groups of one name under parents of one name have no path of two names that tells them apart.
        vistos = {}
        for nomes, ct in resultado:
            for nome in nomes:
                if nome in vistos and repr(tipos(vistos[nome])) != repr(tipos(ct)):
                    sys.exit('%s: two groups %s typed otherwise' % (raiz, nome))
                vistos[nome] = ct
    return resultado


def percorrer(esq, raiz, exigidos_nao_brancos, por_caminho=False):
    linhas = {}
    for nomes, ct in grupos(esq, raiz, por_caminho):
        for filho, no, f, _ in simples_e_grupos(esq, ct):
            c = classificar(f) if f is not None else None
            if c is None:
                continue
            # Where the family holds it so, a text that the group requires holds more than blanks, even where its
            # type takes an empty one.
            if (exigidos_nao_brancos and c[0] == 'Texto' and c[3] != 0 and not filho.startswith('@') and
                    no.get('minOccurs', '1') != '0'):
                c = ('Texto', max(c[1], 1), c[2], 2, 0, '')
            for nome in nomes:
                linhas.setdefault((nome, filho), []).append(c)
    return linhas


def uniao(casos):
    casos = list(dict.fromkeys(casos))
    if len(casos) == 1:
        return casos[0]
    # Two measures of one kind: the one that takes more.
    if all(c[0] == 'Padrao' and not c[1] and not c[2] for c in casos):
        return ('Padrao', 0, 0, 0, 0, '|'.join('(?:%s)' % c[5] for c in casos))
    if all(c[0] == casos[0][0] for c in casos) and casos[0][0] in ('Texto', 'XsDecimal'):
        if casos[0][0] == 'Texto':
            return ('Texto', min(c[1] for c in casos), 0 if any(c[2] == 0 for c in casos) else max(c[2] for c in casos),
                    1 if any(c[3] == 1 for c in casos) else max(c[3] for c in casos), 0, '')
        return ('XsDecimal', 0 if any(c[1] == 0 for c in casos) else max(c[1] for c in casos), max(c[2] for c in casos),
                min(c[3] for c in casos), min(c[4] for c in casos), '')
    if all(c[0] == 'Codigos' for c in casos):
        codigos = []
        for c in casos:
            codigos += [x for x in c[5].split('|') if x not in codigos]
        return ('Codigos', 0, 0, 0, 0, '|'.join(codigos))
    return None


def main():
    argumentos = sys.argv[1:]
    exigidos_nao_brancos = '--exigidos-nao-brancos' in argumentos
    por_caminho = '--por-caminho' in argumentos
    argumentos = [a for a in argumentos if a not in ('--exigidos-nao-brancos', '--por-caminho')]
    nome, pasta, raizes = argumentos[0], argumentos[1], argumentos[2:]
    linhas = {}
    for arquivo in raizes:
        arquivo, _, raiz = arquivo.partition(':')
        # Each file with the types that it and its includes name, so that two providers' types of one name never mix.
        esq = Esquemas(pasta)
        esq.carregar(arquivo)
        # Without a root, every element that the file declares at its top.
        for r in [raiz] if raiz else list(esq.elementos):
            for k, v in percorrer(esq, r, exigidos_nao_brancos, por_caminho).items():
                linhas.setdefault(k, []).extend(v)
    print('// Written by tools/tipos_dos_leiautes.py from the published schemas; do not edit.')
    for (pai, elem), casos in sorted(linhas.items()):
        c = uniao(casos)
        # Types of two kinds have no one type that takes what both take: each is a line, and a value of any is taken.
        for c in [c] if c is not None else list(dict.fromkeys(casos)):
            texto = c[5].replace('\\', '\\\\').replace('"', '\\"')
            texto = ''.join(ch if ord(ch) < 128 else '\\u%04x' % ord(ch) for ch in texto)
            print('{"%s", "%s", TipoDoLeiaute::%s, %d, %d, %d, %d, "%s"},' % (pai, elem, c[0], c[1], c[2], c[3], c[4],
                                                                             texto))


main()
