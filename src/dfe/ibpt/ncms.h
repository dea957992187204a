// Tells whether an NCM code exists, by reading its chapter's page on the federal revenue service's site.
#pragma once

#include "dfe/net/conexao.h"

#include <vector>

namespace velvora {

class EVEVaNcmException : public Erro {
public:
    using Erro::Erro;
};

struct TVEVaNCM {
    QString CodigoNcm;
    QString DescricaoNcm;
};

class TVEVaNCMs {
public:
    /// Up to and including the "?".
    QString UrlConsulta = "https://www4.receita.fazenda.gov.br/simulador/PesquisarNCM.jsp?";
    net::OpcoesDeConexao Conexao;

    /// Every query adds to what the earlier ones left.
    std::vector<TVEVaNCM> NCMS;

    /// The chapter of the first two characters; all of them for a blank text.
    void ListarNcms(const QString& codigoCapitulo);

    /// The code must be written as the page has it: eight digits and no points.
    bool Validar(const QString& codigoNcm);
    /// Empty for an unknown code.
    QString DescricaoNcm(const QString& codigoNcm);

    /// One "code;description" line for each entry.
    void SaveToFile(const QString& arquivo) const;

private:
    QString LerPagina(const QString& capitulo) const;
    void AcrescentarCodigos(QString pagina);
    const TVEVaNCM* Consultar(const QString& codigoNcm);
};

} // namespace velvora
