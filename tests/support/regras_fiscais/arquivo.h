// How the rules see a file: its registers in order, each field numbered as in the layouts' guides (the register's code
// is field 1), or a Sintegra line read by its columns.
#pragma once

#include "support/regras_fiscais/regras_fiscais.h"

#include <QHash>

#include <functional>

namespace velvora::test::regras {

struct Registro {
    int linha = 0;
    QStringList campos;

    const QString& Codigo() const { return campos[1]; }
    QString Campo(int n) const { return n < campos.size() ? campos[n] : QString(); }
    /// A value written with a decimal comma; empty is 0.
    double Valor(int n) const { return Campo(n).replace(',', '.').toDouble(); }
    /// A Sintegra line's columns, counted from 1.
    QString Colunas(int de, int ate) const { return campos[0].mid(de - 1, ate - de + 1); }
    /// A Sintegra amount in whole cents.
    double Centavos(int de, int ate, int decimais = 2) const;
};

struct Arquivo {
    Leiaute leiaute;
    Contexto contexto;
    std::vector<Registro> registros;
    QHash<QString, std::vector<int>> porCodigo;

    const std::vector<int>& De(const QString& codigo) const;
    /// The registers right after `pai` whose codes `filho` accepts, up to the first that it refuses.
    std::vector<int> Filhos(int pai, const std::function<bool(const QString&)>& filho) const;
    /// The children of a C100, C500, D100, E020, E100, E200 or E500 (registers of its block below it in number).
    std::vector<int> Filhos(int pai) const;
    /// The index of the nearest register before `i` with that code, or -1.
    int Anterior(int i, const QString& codigo) const;
};

class Saida {
public:
    Saida(const QString& regra, std::vector<Violacao>& destino) : regra_(regra), destino_(destino) {}
    void operator()(int linha, const QString& detalhe) const { destino_.push_back({regra_, linha, detalhe}); }

private:
    QString regra_;
    std::vector<Violacao>& destino_;
};

using Verificacao = void (*)(const Arquivo&, const Saida&);

struct Regra {
    const char* nome;
    std::vector<Leiaute> leiautes;
    Verificacao verificar;
};

Arquivo Ler(Leiaute leiaute, const QByteArray& conteudo, const Contexto& contexto);

/// The rules of each family of files.
std::vector<Regra> RegrasDeIcmsIpi();
std::vector<Regra> RegrasDoBloco1();
std::vector<Regra> RegrasDeContribuicoes();
std::vector<Regra> RegrasDeSef2ESintegra();
/// Those that every layout shares: the operation codes.
std::vector<Regra> RegrasDeCfop();
/// The blocks' opening and closing and block 9's counts, of the files separated by pipes.
std::vector<Regra> RegrasDeEstrutura();

/// How a document's COD_MOD, SER and NUM_DOC (fields 5, 7 and 8 of C100 and of SEF2's E020) disagree with its
/// access key (field 9) and the key with its own check digit; empty without a key.
QString DiferencasDaChave(const Registro& documento);

QString Dinheiro(double valor);
/// Within half a cent, or `tolerancia`.
bool Igual(double a, double b, double tolerancia = 0.005);
QString Aliquota(double valor);

} // namespace velvora::test::regras
