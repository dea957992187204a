// The frame that the pipe-separated files share: each block of the EFD opens with X001, whose IND_MOV says whether it
// holds data, and closes with X990 counting its lines; block 9 counts each register of the file (9900), its own lines
// (9990) and all the file's lines (9999).
#include "support/regras_fiscais/arquivo.h"

#include <QMap>

namespace velvora::test::regras {
namespace {

// Within each block that opens (X001) and closes: X990's QTD_LIN_X is the lines from X001 to X990, and IND_MOV is 0
// when the block holds a register other than its opening and closing, 1 when it does not.
void Blocos(const Arquivo& a, const Saida& saida)
{
    for (int i = 0; i < int(a.registros.size()); ++i) {
        const Registro& abertura = a.registros[i];
        const QString codigo = abertura.Codigo();
        if (codigo.size() != 4 || !codigo.endsWith("001"))
            continue;
        const QString bloco = codigo.left(1);
        if (bloco == "9")
            continue; // its count takes 9999 in too
        int fim = i + 1;
        while (fim < int(a.registros.size()) && a.registros[fim].Codigo().startsWith(bloco) &&
               a.registros[fim].Codigo() != bloco + "990")
            ++fim;
        if (fim == int(a.registros.size()) || a.registros[fim].Codigo() != bloco + "990") {
            // A whole file closes every block; a part of one may stop short.
            if (!a.De("9999").empty())
                saida(abertura.linha, QStringLiteral("bloco %1 sem %2").arg(bloco, bloco + "990"));
            continue;
        }
        const Registro& encerramento = a.registros[fim];
        const QString fecho = bloco + "990";
        // Block 0 counts the file's opening line, 0000, too.
        const int linhas = fim - i + 1 + (bloco == "0" && i > 0 && a.registros[i - 1].Codigo() == "0000");
        if (encerramento.Campo(2).toInt() != linhas)
            saida(encerramento.linha,
                  QStringLiteral("%1 conta %2 linhas, o bloco tem %3").arg(fecho, encerramento.Campo(2)).arg(linhas));
        const bool temDados = fim - i > 1;
        if (abertura.Campo(2) != (temDados ? "0" : "1"))
            saida(abertura.linha, QStringLiteral("%1 com IND_MOV %2 num bloco %3")
                                      .arg(codigo, abertura.Campo(2), temDados ? "com dados" : "sem dados"));
    }
}

// 9900 gives each register's count and every register has one; 9990 counts block 9's lines and 9999 the file's.
void Bloco9(const Arquivo& a, const Saida& saida)
{
    if (a.De("9999").empty()) {
        if (!a.De("9001").empty())
            saida(a.registros.back().linha, "arquivo sem 9999");
        return;
    }
    QMap<QString, int> contados;
    for (const Registro& r : a.registros)
        ++contados[r.Codigo()];
    QSet<QString> declarados;
    for (int i : a.De("9900")) {
        const Registro& r = a.registros[i];
        const QString registro = r.Campo(2);
        if (declarados.contains(registro))
            saida(r.linha, QStringLiteral("segundo 9900 de %1").arg(registro));
        declarados.insert(registro);
        if (r.Campo(3).toInt() != contados.value(registro))
            saida(r.linha, QStringLiteral("9900 diz %1 registros %2, o arquivo tem %3")
                               .arg(r.Campo(3), registro)
                               .arg(contados.value(registro)));
    }
    for (auto it = contados.cbegin(); it != contados.cend(); ++it)
        if (!declarados.contains(it.key()))
            saida(0, QStringLiteral("%1 registros %2 sem 9900").arg(it.value()).arg(it.key()));
    const int linhas = int(a.registros.size());
    const Registro& ultimo = a.registros.back();
    if (ultimo.Codigo() != "9999" || ultimo.Campo(2).toInt() != linhas)
        saida(ultimo.linha, QStringLiteral("%1 %2 por último, o arquivo tem %3 linhas")
                                .arg(ultimo.Codigo(), ultimo.Campo(2))
                                .arg(linhas));
    int doBloco9 = 0;
    for (const Registro& r : a.registros)
        doBloco9 += r.Codigo().startsWith('9');
    for (int i : a.De("9990"))
        if (a.registros[i].Campo(2).toInt() != doBloco9)
            saida(a.registros[i].linha,
                  QStringLiteral("9990 conta %1 linhas, o bloco 9 tem %2").arg(a.registros[i].Campo(2)).arg(doBloco9));
}

} // namespace

std::vector<Regra> RegrasDeEstrutura()
{
    const std::vector<Leiaute> comBlocos{Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes, Leiaute::Sef2};
    return {
        // SEF2's openings say what the block holds (IND_DAD), not whether it has data.
        {"BLOCOS", {Leiaute::EfdIcmsIpi, Leiaute::EfdContribuicoes}, Blocos},
        {"BLOCO_9", comBlocos, Bloco9},
    };
}

} // namespace velvora::test::regras
