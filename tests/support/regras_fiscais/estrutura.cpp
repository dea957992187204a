// The frame that the pipe-separated files share: block 9 counts each register of the file (9900), its own lines (9990)
// and all the file's lines (9999).
#include "support/regras_fiscais/arquivo.h"

#include <QMap>

namespace velvora::test::regras {
namespace {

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
        {"BLOCO_9", comBlocos, Bloco9},
    };
}

} // namespace velvora::test::regras
