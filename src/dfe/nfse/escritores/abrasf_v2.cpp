#include "dfe/nfse/escritores/abrasf_v2.h"

#include "dfe/nfse/chaves.h"
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {
namespace {

/// The namespace of the national standard's schema, which two providers declare on the declaration.
constexpr const char* kNameSpaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

/// Those whose schema file names the namespace, in place of the shared types.
constexpr bool NameSpaceDoServico(TnfseProvedor provedor)
{
    return Entre(provedor,
                 {profintelISS,       proDigifred, proSaatri,         proGoiania, proISSDigital, pro4R,
                  proGovDigital,      proFiorilli, proCoplan,         proProdata, proVirtual,    proPVH,
                  proLink3,           proVitoria,  ProTecnos,         proSisPMJP, proSystemPro,  proNEAInformatica,
                  proNotaInteligente, proABase,    proVersaTecnologia});
}

/// A competence such as "2026-03-09", "2026-03-09T10:00:00" or "09/03/2026".
QDateTime LerCompetencia(const QString& texto)
{
    QDateTime momento = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(texto.trimmed().left(10), Qt::ISODate), QTime(0, 0));
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(texto.trimmed().left(10), "dd/MM/yyyy"), QTime(0, 0));
    return momento;
}

class EscritaABRASFv2 {
public:
    EscritaABRASFv2(const Escrita& xml, const TNFSeWClass& escritor, TNFSe& nota)
        : xml(xml), provedor(escritor.Provedor), perfil(Perfil(escritor.Provedor).v2), escritor(escritor), nota(nota)
    {
    }

    void GerarInfDeclaracaoPrestacaoServico() const;

private:
    QString AtributoId(const QString& valor) const;
    QString AberturaDaDeclaracao() const;
    QString AberturaDoRps() const;
    void GerarRps() const;
    void GerarCompetencia() const;
    void GerarServico() const;
    void GerarValores() const;
    void GerarAliquota() const;
    void GerarDescontos() const;
    void GerarListaServicos() const;
    void GerarValoresServico() const;
    void GerarPrestador() const;
    void GerarTomador() const;
    void GerarIntermediario() const;
    void GerarEncerramento() const;

    const Escrita& xml;
    TnfseProvedor provedor;
    const PerfilV2& perfil;
    const TNFSeWClass& escritor;
    TNFSe& nota;
};

/// The identifier's attribute, under the name that the provider's file gives; none without a name.
QString EscritaABRASFv2::AtributoId(const QString& valor) const
{
    return escritor.Identificador.isEmpty() ? QString() : AtributoXml(escritor.Identificador, valor);
}

QString EscritaABRASFv2::AberturaDaDeclaracao() const
{
    const QString& id = nota.InfID.ID;
    switch (perfil.Identificadores) {
    case IdentificadoresV2::Nenhum: return {};
    case IdentificadoresV2::Vazios: return AtributoId("");
    case IdentificadoresV2::Siam: return AtributoId("Declaracao_" + SomenteNumeros(nota.Prestador.Cnpj));
    case IdentificadoresV2::ISSDigital:
    case IdentificadoresV2::Tecnos: return AtributoId(id) + AtributoXml(u"xmlns", QString(kNameSpaceABRASF));
    case IdentificadoresV2::DeclaracaoERps:
    case IdentificadoresV2::Declaracao:
        // The RPS's signature names the declaration.
        return AtributoId(id);
    }
    return {};
}

QString EscritaABRASFv2::AberturaDoRps() const
{
    switch (perfil.Identificadores) {
    case IdentificadoresV2::DeclaracaoERps: return AtributoId("rps" + nota.InfID.ID);
    case IdentificadoresV2::Vazios: return AtributoId("");
    case IdentificadoresV2::Siam: return AtributoId(nota.InfID.ID);
    case IdentificadoresV2::ISSDigital: return AtributoId(SomenteNumeros(nota.IdentificacaoRps.Numero));
    case IdentificadoresV2::Declaracao:
    case IdentificadoresV2::Nenhum:
    case IdentificadoresV2::Tecnos: return {};
    }
    return {};
}

void EscritaABRASFv2::GerarInfDeclaracaoPrestacaoServico() const
{
    const auto declaracao = [&] {
        xml.Grupo("InfDeclaracaoPrestacaoServico", AberturaDaDeclaracao(), [&] {
            GerarRps();
            if (Entre(provedor, {profintelISS, proSystemPro})) {
                GerarListaServicos();
                GerarCompetencia();
            } else {
                GerarCompetencia();
                if (provedor == ProTecnos)
                    xml.Campo(tcStr, "#4", "IdCidade", 7, 7, Obrigatorio,
                              nota.PrestadorServico.Endereco.CodigoMunicipio, "Código do Município");
                GerarServico();
            }
            GerarPrestador();
            GerarTomador();
            GerarIntermediario();
            DescreverConstrucaoCivil(dfe::Leiaute(xml.Gerador()), nota.ConstrucaoCivil);
            GerarEncerramento();
        });
    };
    if (provedor == ProTecnos)
        xml.Grupo("tcDeclaracaoPrestacaoServico", declaracao);
    else
        declaracao();
}

void EscritaABRASFv2::GerarRps() const
{
    const auto identificacao = [&] {
        xml.IdentificacaoRps(nota.IdentificacaoRps);
        if (provedor != proSystemPro) {
            if (perfil.DataSemHora)
                xml.Campo(tcDat, "#4", "DataEmissao", 10, 10, Obrigatorio, nota.DataEmissao.date(), "Data de emissão");
            else
                xml.Campo(tcDatHor, "#4", "DataEmissao", 19, 19, Obrigatorio, nota.DataEmissao, "Data de emissão");
            xml.Campo(tcStr, "#9", "Status", 1, 1, Obrigatorio, nota.Status, "Indicador de Status");
        }
        if (!nota.RpsSubstituido.Numero.isEmpty())
            xml.RpsSubstituido(nota.RpsSubstituido);
    };
    if (provedor == proSystemPro)
        identificacao();
    else
        xml.Grupo("Rps", AberturaDoRps(), identificacao);
}

void EscritaABRASFv2::GerarCompetencia() const
{
    const QString& competencia = nota.Competencia;
    const auto texto = [&](int minimo, int maximo) {
        xml.Campo(tcStr, "#4", "Competencia", minimo, maximo, Obrigatorio, competencia, "Data de emissão");
    };
    const auto data = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia, const QDateTime& momento) {
        if (tipo == tcDat)
            xml.Campo(tcDat, "#4", "Competencia", 10, 10, ocorrencia, momento.date(), "Data de emissão");
        else
            xml.Campo(tcDatHor, "#4", "Competencia", 19, 19, ocorrencia, momento, "Data de emissão");
    };
    const auto convertida = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia) {
        const QDateTime momento = LerCompetencia(competencia);
        if (!momento.isValid())
            xml.Gerador().wAlerta({"#4", "Competencia", "Data de emissão"},
                                  QString(dfe::alerta::kInvalido) + " [" + competencia + ']');
        data(tipo, ocorrencia, momento);
    };

    if (Entre(provedor, {profintelISS, proSystemPro})) {
        if (competencia.isEmpty())
            data(tcDatHor, Obrigatorio, nota.DataEmissao);
        else
            texto(10, 19);
    } else if (!competencia.isEmpty()) {
        switch (perfil.Competencia) {
        case CompetenciaV2::Texto: texto(19, 19); break;
        case CompetenciaV2::Texto10: texto(10, 10); break;
        case CompetenciaV2::Data: convertida(tcDat, Obrigatorio); break;
        case CompetenciaV2::DataHora: convertida(tcDatHor, Opcional); break;
        }
    } else {
        switch (perfil.SemCompetencia) {
        case SemCompetenciaV2::DataHora: data(tcDatHor, Opcional, nota.DataEmissao); break;
        case SemCompetenciaV2::Data: data(tcDat, Obrigatorio, nota.DataEmissao); break;
        case SemCompetenciaV2::Nenhuma: break;
        }
    }
}

void EscritaABRASFv2::GerarServico() const
{
    const TDadosServico& servico = nota.Servico;
    const TValores& valores = servico.Valores;
    const bool goiania = provedor == proGoiania;
    const auto conteudo = [&] {
        GerarValores();
        if (!goiania)
            xml.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, valores.IssRetido, "Indicador de ISS Retido");
        if (Entre(provedor, {proProdata, proVirtual, proVersaTecnologia}) ||
            (!goiania && valores.IssRetido != stNormal))
            xml.Campo(tcStr, "#21", "ResponsavelRetencao", 1, 1, Obrigatorio, servico.ResponsavelRetencao,
                      "Indicador de Responsável pela Retenção");
        if (!goiania) {
            QString item = servico.ItemListaServico;
            if (Entre(provedor, {proVirtual, proSisPMJP}))
                item = SomenteNumeros(item);
            else if (provedor == proVitoria && item.startsWith('0'))
                item = item.mid(1, 4);
            xml.Campo(tcStr, "#29", "ItemListaServico", 1, 5, ObrigatorioSe(provedor == proNotaInteligente), item,
                      "Lista Prestação de Serviços");
            xml.Campo(tcStr, "#30", "CodigoCnae", 1, 7, ObrigatorioSe(provedor == proVersaTecnologia),
                      SomenteNumeros(servico.CodigoCnae), "Classificação Nacional de Atividades Econômicas");
        }
        xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20,
                  ObrigatorioSe(Entre(provedor, {proGoiania, proVirtual, proVersaTecnologia})),
                  SomenteNumeros(servico.CodigoTributacaoMunicipio), "Codigo de tributação pelo ISSQN do municipio");
        xml.Discriminacao("#32", "Discriminacao", 1, 2000, Obrigatorio, servico.Discriminacao, escritor.QuebradeLinha,
                          "Discriminação do Serviço");
        xml.Campo(tcStr, "#33", "CodigoMunicipio", 1, 7, Obrigatorio, SomenteNumeros(servico.CodigoMunicipio),
                  "Código do Município");
        xml.Campo(tcInt, "#34", "CodigoPais", 4, 4, ObrigatorioSe(Entre(provedor, {proVirtual, proVersaTecnologia})),
                  servico.CodigoPais, "Código do País");
        if (!goiania) {
            xml.Campo(tcStr, "#35", "ExigibilidadeISS", 1, 1, Obrigatorio, servico.ExigibilidadeISS,
                      "Indicador da Exigibilidade do ISS");
            xml.Campo(tcInt, "#36", "MunicipioIncidencia", 7, 7,
                      ObrigatorioSe(Entre(provedor, {proProdata, proVirtual})), servico.MunicipioIncidencia,
                      "Municipio de Incidencia");
        }
        xml.Campo(tcStr, "#37", "NumeroProcesso", 1, 30, Opcional, servico.NumeroProcesso, "Número do Processo");
    };
    xml.Grupo("Servico", [&] {
        if (provedor == ProTecnos)
            xml.Grupo("tcDadosServico", conteudo);
        else
            conteudo();
    });
}

void EscritaABRASFv2::GerarValores() const
{
    const TValores& valores = nota.Servico.Valores;
    const bool sempre = perfil.ValoresSempre;
    const bool impostos = sempre || Entre(provedor, {proISSe, proProdata, proVitoria, ProTecnos, proNEAInformatica});
    xml.Grupo("Valores", [&] {
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
        xml.Campo(tcDe2, "#14", "ValorDeducoes", 1, 15, ObrigatorioSe(sempre), valores.ValorDeducoes,
                  "Valor das deduções para ISSQN");
        xml.ImpostosFederais(valores, ObrigatorioSe(impostos));
        xml.Campo(tcDe2, "#23", "OutrasRetencoes", 1, 15, ObrigatorioSe(sempre), valores.OutrasRetencoes,
                  "Valor de Outras Retenções");
        const auto valorIss = [&](Ocorrencia ocorrencia) {
            xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, ocorrencia, valores.ValorIss, "Valor do Imposto sobre Serviço");
        };
        if (!sempre && !Entre(provedor, {proGoiania, proProdata}))
            valorIss(ObrigatorioSe(Entre(provedor, {proSaatri, proISSDigital, proISSe, pro4R, proFiorilli, proCoplan,
                                                    proLink3, ProTecnos, proNEAInformatica})));
        if (provedor == ProTecnos)
            xml.Campo(tcDe2, "#24", "BaseCalculo", 1, 15, Opcional, valores.BaseCalculo,
                      "Valor da Base de Cálculo do ISSQN");
        if (sempre)
            valorIss(Obrigatorio);
        GerarAliquota();
        GerarDescontos();
    });
}

void EscritaABRASFv2::GerarAliquota() const
{
    const auto escrever = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia) {
        xml.Campo(tipo, "#25", "Aliquota", 1, 5, ocorrencia, nota.Servico.Valores.Aliquota, "Alíquota");
    };
    switch (perfil.Aliquota) {
    case AliquotaV2::De4: escrever(tcDe4, Obrigatorio); break;
    case AliquotaV2::De2Opcional: escrever(tcDe2, Opcional); break;
    case AliquotaV2::De2: escrever(tcDe2, Obrigatorio); break;
    case AliquotaV2::De4Opcional:
        // Goiania's rate only for the Simples Nacional.
        if (provedor != proGoiania || nota.OptanteSimplesNacional == snSim)
            escrever(tcDe4, Opcional);
        break;
    }
}

void EscritaABRASFv2::GerarDescontos() const
{
    const TValores& valores = nota.Servico.Valores;
    const auto incondicionado = [&](QByteArrayView id, Ocorrencia ocorrencia) {
        xml.Campo(tcDe2, id, "DescontoIncondicionado", 1, 15, ocorrencia, valores.DescontoIncondicionado,
                  "Valor Desconto Incondicionado");
    };
    const auto condicionado = [&](QByteArrayView id, Ocorrencia ocorrencia) {
        xml.Campo(tcDe2, id, "DescontoCondicionado", 1, 15, ocorrencia, valores.DescontoCondicionado,
                  "Valor Desconto Condicionado");
    };
    switch (perfil.Descontos) {
    case DescontosV2::Sempre:
        incondicionado("#27", Obrigatorio);
        condicionado("#28", Obrigatorio);
        break;
    case DescontosV2::IncondicionadoPrimeiro:
        incondicionado("#27", Opcional);
        condicionado("#28", Opcional);
        break;
    case DescontosV2::SoIncondicionado: incondicionado("#27", Obrigatorio); break;
    case DescontosV2::CondicionadoPrimeiro:
        condicionado("#27", Opcional);
        incondicionado("#28", Opcional);
        break;
    }
}

void EscritaABRASFv2::GerarListaServicos() const
{
    const TDadosServico& servico = nota.Servico;
    const bool systemPro = provedor == proSystemPro;
    const auto itens = [&] {
        for (const TItemServicoCollectionItem& item : servico.ItemServico)
            xml.Grupo("Servico", [&] {
                xml.Grupo("Valores", [&] {
                    xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, item.ValorServicos,
                              "Valor do Serviço");
                    xml.Campo(tcDe2, "#14", "ValorDeducoes", 1, 15, Obrigatorio, item.ValorDeducoes,
                              "Valor das deduções para ISSQN");
                    xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, Obrigatorio, item.ValorIss,
                              "Valor do Imposto sobre Serviço");
                    xml.Campo(tcDe2, "#25", "Aliquota", 1, 5, Obrigatorio, item.Aliquota, "Alíquota");
                    xml.Campo(tcDe2, "#24", "BaseCalculo", 1, 15, Obrigatorio, item.BaseCalculo,
                              "Valor da Base de Cálculo do ISSQN");
                    xml.Campo(tcDe2, "#27", "DescontoIncondicionado", 1, 15, Opcional, item.DescontoIncondicionado,
                              "Valor Desconto Incondicionado");
                    xml.Campo(tcDe2, "#28", "DescontoCondicionado", 1, 15, Opcional, item.DescontoCondicionado,
                              "Valor Desconto Condicionado");
                    if (systemPro)
                        xml.ImpostosFederais(item, Obrigatorio);
                });
                xml.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, servico.Valores.IssRetido,
                          "Indicador de ISS Retido");
                xml.Campo(tcStr, "#29", "ItemListaServico", 1, 5, Obrigatorio, servico.ItemListaServico,
                          "Lista Prestação de Serviços");
                xml.Campo(tcStr, "#30", "CodigoCnae", 1, 7, Opcional, SomenteNumeros(servico.CodigoCnae),
                          "Classificação Nacional de Atividades Econômicas");
                xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20, Opcional,
                          SomenteNumeros(servico.CodigoTributacaoMunicipio),
                          "Codigo de tributação pelo ISSQN do municipio");
                xml.Discriminacao("#32", "Discriminacao", 1, 2000, Obrigatorio, item.Discriminacao,
                                  escritor.QuebradeLinha, "Discriminação do Serviço");
                xml.Campo(tcStr, "#33", "CodigoMunicipio", 1, 7, Obrigatorio, SomenteNumeros(servico.CodigoMunicipio),
                          "Código do Município");
                xml.Campo(tcInt, "#34", "CodigoPais", 4, 4, Opcional, servico.CodigoPais, "Código do País");
                xml.Campo(tcStr, "#35", "ExigibilidadeISS", 1, 1, Obrigatorio, servico.ExigibilidadeISS,
                          "Indicador da Exigibilidade do ISS");
                xml.Campo(tcInt, "#36", "MunicipioIncidencia", 7, 7, Opcional, servico.MunicipioIncidencia,
                          "Municipio de Incidencia");
                xml.Campo(tcStr, "#37", "NumeroProcesso", 1, 30, Opcional, servico.NumeroProcesso,
                          "Número do Processo");
                if (systemPro && servico.Valores.IssRetido != stNormal)
                    xml.Campo(tcStr, "#21", "ResponsavelRetencao", 1, 1, Obrigatorio, servico.ResponsavelRetencao,
                              "Indicador de Responsável pela Retenção");
            });
    };
    if (systemPro)
        itens();
    else
        xml.Grupo("ListaServicos", itens);
}

void EscritaABRASFv2::GerarValoresServico() const
{
    const TValores& valores = nota.Servico.Valores;
    xml.Grupo("ValoresServico", [&] {
        xml.ImpostosFederais(valores, Opcional);
        xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, Obrigatorio, valores.ValorIss, "Valor do Imposto sobre Serviço");
        xml.Campo(tcDe2, "#13", "ValorLiquidoNfse", 1, 15, Obrigatorio, valores.ValorLiquidoNfse,
                  "Valor Liquido da NFS-e");
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
    });
}

void EscritaABRASFv2::GerarPrestador() const
{
    const TIdentificacaoPrestador& prestador = nota.Prestador;
    xml.Grupo("Prestador", [&] {
        xml.CpfCnpj("#34", prestador.Cnpj);
        if (provedor == ProTecnos)
            xml.Campo(tcStr, "#35", "RazaoSocial", 1, 115, Obrigatorio, nota.PrestadorServico.RazaoSocial,
                      "Razão Social ou Nome");
        xml.Campo(tcStr, "#35", "InscricaoMunicipal", 1, 15, Opcional, prestador.InscricaoMunicipal,
                  "Inscrição Municipal");
        if (provedor == proISSDigital) {
            xml.Campo(tcStr, "#36", "Senha", 1, 255, Obrigatorio, prestador.Senha, "Senha");
            xml.Campo(tcStr, "#37", "FraseSecreta", 1, 255, Obrigatorio, prestador.FraseSecreta, "Frase Secreta");
        }
    });
}

void EscritaABRASFv2::GerarTomador() const
{
    TDadosTomador& tomador = nota.Tomador;
    const QByteArrayView grupo = provedor == proVersaTecnologia ? "TomadorServico" : "Tomador";
    if (TomadorSemDados(tomador)) {
        xml.Vazio(grupo);
        return;
    }
    xml.Grupo(grupo, [&] {
        if (tomador.Endereco.UF != "EX")
            xml.Grupo("IdentificacaoTomador", [&] {
                xml.CpfCnpj("#36", tomador.IdentificacaoTomador.CpfCnpj);
                xml.Campo(tcStr, "#37", "InscricaoMunicipal", 1, 15, Opcional,
                          tomador.IdentificacaoTomador.InscricaoMunicipal, "Inscrição Municipal");
            });
        xml.Campo(tcStr, "#38", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial, "Razão Social ou Nome");
        DescreverEnderecoDoTomador(dfe::Leiaute(xml.Gerador()), tomador.Endereco, {.CodigoPais = true});
        DescreverContatoDoTomador(dfe::Leiaute(xml.Gerador()), tomador.Contato);
    });
}

void EscritaABRASFv2::GerarIntermediario() const
{
    const TIdentificacaoIntermediarioServico& intermediario = nota.IntermediarioServico;
    if (intermediario.RazaoSocial.isEmpty() && intermediario.CpfCnpj.isEmpty())
        return;
    const bool virtual_ = provedor == proVirtual;
    xml.Grupo("Intermediario", [&] {
        xml.Grupo("IdentificacaoIntermediario", [&] {
            if (virtual_) {
                // Both elements, the one that does not apply empty.
                const QString digitos = SomenteNumeros(intermediario.CpfCnpj);
                const bool cnpj = EhCnpj(digitos);
                xml.Grupo("CpfCnpj", [&] {
                    xml.Campo(tcStr, "#49", "Cpf", 11, 11, Obrigatorio, cnpj ? QString() : digitos, cnpj ? "" : "CPF");
                    xml.Campo(tcStr, "#49", "Cnpj", 14, 14, Obrigatorio, cnpj ? digitos : QString(),
                              cnpj ? "CNPJ(MF)" : "");
                });
            } else {
                xml.CpfCnpj("#49", intermediario.CpfCnpj);
            }
            xml.Campo(tcStr, "#50", "InscricaoMunicipal", 1, 15, ObrigatorioSe(virtual_),
                      intermediario.InscricaoMunicipal, "Inscrição Municipal");
        });
        xml.Campo(tcStr, "#48", "RazaoSocial", 1, 115, ObrigatorioSe(virtual_ || provedor == proVersaTecnologia),
                  intermediario.RazaoSocial, "Razão Social ou Nome");
    });
}

void EscritaABRASFv2::GerarEncerramento() const
{
    if (nota.RegimeEspecialTributacao != retNenhum)
        xml.Campo(tcStr, "#6", "RegimeEspecialTributacao", 1, 1, Opcional, nota.RegimeEspecialTributacao,
                  "Regime Especial de Tributação do ISSQN");
    if (provedor == ProTecnos) {
        xml.Campo(tcStr, "#7", "NaturezaOperacao", 1, 1, Obrigatorio, nota.NaturezaOperacao,
                  "Indicador de Natureza de Operação");
        xml.Campo(tcStr, "#8", "OptanteSimplesNacional", 1, 1, Obrigatorio, nota.OptanteSimplesNacional,
                  "Indicador do Optante pelo Simples Nacional");
        xml.Campo(tcStr, "#9", "IncentivoFiscal", 1, 1, Obrigatorio, nota.IncentivadorCultural,
                  "Indicador de Incentivo Fiscal");
        xml.Campo(tcStr, "#9", "OutrasInformacoes", 0, 255, Opcional, nota.OutrasInformacoes, "Outras Informações");
    } else if (provedor != proGoiania) {
        xml.Campo(tcStr, "#7", "OptanteSimplesNacional", 1, 1, Obrigatorio, nota.OptanteSimplesNacional,
                  "Indicador do Optante pelo Simples Nacional");
        xml.Campo(tcStr, "#8", "IncentivoFiscal", 1, 1, Obrigatorio, nota.IncentivadorCultural,
                  "Indicador de Incentivo Fiscal");
    }
    if (provedor == profintelISS)
        GerarValoresServico();
    if (provedor == proISSDigital)
        xml.Campo(tcStr, "#9", "Producao", 1, 1, Obrigatorio, nota.Producao, "Identificação do Ambiente");
}

/// The RPS's number as a whole number, with an alert when it is none.
int NumeroInteiro(const Escrita& xml, const QString& numero)
{
    bool ok = false;
    const int valor = SomenteNumeros(numero).toInt(&ok);
    if (!ok)
        xml.Gerador().wAlerta({"#1", "Numero", "Numero do RPS"}, QString(dfe::alerta::kInvalido) + " [" + numero + ']');
    return valor;
}

QString IdentificadorDoRps(const Escrita& xml, TnfseProvedor provedor, const TNFSe& nota)
{
    const QString numero = SomenteNumeros(nota.IdentificacaoRps.Numero);
    if (Entre(provedor, {proDigifred, proISSe, proFiorilli, proPVH, proMitra, proSisPMJP, proNEAInformatica}))
        return "rps" + numero + nota.IdentificacaoRps.Serie;
    if (provedor == proISSDigital) {
        const int inteiro = NumeroInteiro(xml, nota.IdentificacaoRps.Numero);
        return GerarChaveNFSe(nota.Prestador.cUF, nota.DataEmissao.date(), SomenteNumeros(nota.Prestador.Cnpj), 0,
                              inteiro, inteiro, 56);
    }
    if (Entre(provedor, {proGovDigital, proABase, proSiam}))
        return "Rps" + numero;
    if (Entre(provedor, {proVirtual, proPronimv2}))
        return {};
    if (provedor == ProTecnos) {
        bool ok = false;
        const qint64 inteiro = nota.IdentificacaoRps.Numero.trimmed().toLongLong(&ok);
        return "1" + SomenteNumeros(nota.Prestador.Cnpj) + ZerosEsquerda(ok ? inteiro : 1, 16);
    }
    if (provedor == proNotaInteligente)
        return numero;
    if (provedor == proBethav2)
        return "rps" + numero;
    return numero + nota.IdentificacaoRps.Serie;
}

} // namespace

bool TNFSeW_ABRASFv2::GerarXml()
{
    Comecar();
    if (NameSpaceDoServico(Provedor))
        DefTipos = ServicoEnviar;
    DeclararNameSpace();
    TNFSe& nota = Nota();
    if (Provedor == proISSDigital && !nota.NumeroLote.isEmpty())
        Atributo = AtributoXml(u"Id", nota.IdentificacaoRps.Numero);

    const Escrita xml(Gerador);
    nota.InfID.ID = IdentificadorDoRps(xml, Provedor, nota);
    // Pronimv2 alone writes whole amounts without decimals; the writer outlives a change of provider.
    Gerador.Opcoes.SuprimirDecimais = Provedor == proPronimv2;
    xml.Raiz("Rps", Entre(Provedor, {proNotaInteligente, proPronimv2, proBethav2}) ? QString() : Atributo, [&] {
        EscritaABRASFv2(xml, *this, nota).GerarInfDeclaracaoPrestacaoServico();
        AnexarAssinatura();
    });
    return Terminar();
}

} // namespace velvora::nfse
