#include "support/efd/efd_lida.h"

namespace velvora::test {
namespace {

struct Referencia {
    const char* registro;
    int campo;
    const char* cadastro;
};

constexpr Referencia referencias[] = {
    {"A100", 4, "0150"}, {"C100", 4, "0150"}, {"G130", 3, "0150"}, {"0200", 6, "0190"}, {"C170", 6, "0190"},
    {"C321", 4, "0190"}, {"C370", 5, "0190"}, {"C425", 4, "0190"}, {"C470", 5, "0190"}, {"H010", 3, "0190"},
    {"A170", 3, "0200"}, {"C170", 3, "0200"}, {"C180", 5, "0200"}, {"C321", 2, "0200"}, {"C370", 3, "0200"},
    {"C425", 2, "0200"}, {"C470", 2, "0200"}, {"C491", 2, "0200"}, {"C495", 2, "0200"}, {"F525", 6, "0200"},
    {"G140", 3, "0200"}, {"H010", 2, "0200"}, {"1300", 2, "0200"}, {"1370", 3, "0200"}};

} // namespace

QStringList EfdLida::Campos(const QString& registro, std::initializer_list<int> campos) const
{
    QStringList linhas;
    for (const QString& linha : Linhas(registro)) {
        QStringList valores;
        for (const int campo : campos)
            valores << Campo(linha, campo);
        linhas << valores.join(' ');
    }
    return linhas;
}

double EfdLida::Soma(const QString& registro, int campo) const
{
    double soma = 0;
    for (const QString& linha : Linhas(registro))
        soma += Numero(linha, campo);
    return soma;
}

QStringList EfdLida::Problemas() const
{
    QStringList problemas = Divergencias();
    for (const auto& [registro, campo, cadastro] : referencias) {
        const QStringList declarados = Campos(cadastro, {2});
        for (const QString& codigo : Campos(registro, {campo})) {
            if (!codigo.isEmpty() && declarados.count(codigo) != 1)
                problemas << QString("%1 uses %2, not declared once in %3").arg(registro, codigo, cadastro);
        }
    }
    return problemas;
}

} // namespace velvora::test
