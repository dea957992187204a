// InfDeclaracaoPrestacaoServico of the second layout and its providers' variants.
#include "dfe/nfse/leiaute/abrasf.h"

namespace velvora::nfse {
namespace {

/// The namespace of the national standard's schema, which two providers declare on the declaration.
constexpr const char* kNameSpaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

/// A competence such as "2026-03-09", "2026-03-09T10:00:00" or "09/03/2026".
QDateTime LerCompetencia(const QString& texto)
{
    // Three attempts, from the fullest form to the loosest. "2026-03-09" and "2026-03-09T10:00:00"
    // pass at once, the first as midnight.
    QDateTime momento = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
    // Keeps the first ten characters, for an ISO day followed by a time that does not parse; the
    // time is then lost and becomes midnight.
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(texto.trimmed().left(10), Qt::ISODate), QTime(0, 0));
    // Day before month: "09/03/2026" is 9 March 2026, at midnight.
    if (!momento.isValid())
        momento = QDateTime(QDate::fromString(texto.trimmed().left(10), "dd/MM/yyyy"), QTime(0, 0));
    // Invalid when no form fits, an empty text included, so the caller must test it before
    // trusting the date.
    return momento;
}

/// Mandatory where the provider's row writes the field even when empty.
Ocorrencia ObrigatorioNoPerfil(const LeiauteNFSe& xml, CampoV2 campo)
{
    return ObrigatorioSe((xml.PerfilDoProvedor.v2.Obrigatorios & campo) != 0);
}

/// The identifying attribute under the name that the writer's settings give; none without a name. Never read.
void Identificador(const LeiauteNFSe& xml, const OpcoesDoRps& opcoes, bool escrito, QString valor)
{
    xml.SoEscrito(escrito && !opcoes.Identificador.isEmpty()).Atributo(opcoes.Identificador.toUtf8(), valor);
}

// Writes the declaration's identifying attribute in the form that the provider's row names.
// `forma` has one value, so at most one of the calls writes and the attribute cannot appear twice.
// A form that matches none leaves the declaration without it.
void IdentificadoresDaDeclaracao(const LeiauteNFSe& xml, const TNFSe& nota, const OpcoesDoRps& opcoes)
{
    const IdentificadoresV2 forma = xml.PerfilDoProvedor.v2.Identificadores;
    using enum IdentificadoresV2;
    // The RPS's signature names the declaration.
    Identificador(xml, opcoes, forma == DeclaracaoERps || forma == Declaracao || forma == ISSDigital || forma == Tecnos,
                  nota.InfID.ID);
    Identificador(xml, opcoes, forma == Vazios, "");
    // One batch carries several declarations of one issuer: the RPS tells them apart.
    Identificador(xml, opcoes, forma == Siam,
                  "Declaracao_" + SomenteNumeros(nota.Prestador.Cnpj) + '_' + nota.InfID.ID);
    QString nameSpace = kNameSpaceABRASF;
    // The namespace hangs on the form alone: these two forms declare it even when the options give
    // no name for the identifying attribute.
    xml.SoEscrito(forma == ISSDigital || forma == Tecnos).Atributo("xmlns", nameSpace);
}

// The counterpart on the Rps element, whose value is built apart from the declaration's. With an
// InfID of "123", DeclaracaoERps puts "123" on the declaration and "rps123" here; Siam puts the
// longer "Declaracao_" text there and "123" here; ISSDigital uses the digits of the RPS number
// here. Vazios writes an empty value on both, while Declaracao and Tecnos leave the Rps without an
// attribute.
void IdentificadoresDoRps(const LeiauteNFSe& xml, const TNFSe& nota, const OpcoesDoRps& opcoes)
{
    const IdentificadoresV2 forma = xml.PerfilDoProvedor.v2.Identificadores;
    using enum IdentificadoresV2;
    Identificador(xml, opcoes, forma == DeclaracaoERps, "rps" + nota.InfID.ID);
    Identificador(xml, opcoes, forma == Vazios, "");
    Identificador(xml, opcoes, forma == Siam, nota.InfID.ID);
    Identificador(xml, opcoes, forma == ISSDigital, SomenteNumeros(nota.IdentificacaoRps.Numero));
}

// Writes the RPS's identification, its issue date and status, and the RPS that it replaces. The
// content is a lambda because it goes either into an Rps group or, for the providers with
// ServicosV2::Itens, straight into the declaration.
void DescreverRps(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    const bool systemPro = xml.PerfilDoProvedor.v2.Servicos == ServicosV2::Itens;
    const auto identificacao = [&] {
        DescreverIdentificacaoRps(xml, nota.IdentificacaoRps);
        if (!systemPro) {
            // Either form is read as the day (see the reader).
            const bool semHora = xml.PerfilDoProvedor.v2.DataSemHora;
            // The two calls have opposite conditions, so one date is written: 9 March 2026 at
            // 10:00 gives "2026-03-09" with 10 characters or "2026-03-09T10:00:00" with 19. Both
            // are limited to writing, so a reader does not get DataEmissao from this function.
            xml.SoEscrito(semHora).Campo(tcDat, "#4", "DataEmissao", 10, 10, Obrigatorio,
                                         EscritoComo(nota.DataEmissao, nota.DataEmissao.date()), "Data de emissão");
            xml.SoEscrito(!semHora).Campo(tcDatHor, "#4", "DataEmissao", 19, 19, Obrigatorio, nota.DataEmissao,
                                          "Data de emissão");
            xml.Campo(tcStr, "#9", "Status", 1, 1, Obrigatorio, nota.Status, "Indicador de Status");
        }
        // Stands outside the test above, so the providers without a date and status here still
        // name the replaced RPS.
        DescreverRpsSubstituido(xml.Se(!nota.RpsSubstituido.Numero.isEmpty()), nota.RpsSubstituido);
    };
    // Lines right in the declaration keep the identification there too.
    if (systemPro) {
        // Without the Rps group there is no element to carry the identifying attribute, so
        // IdentificadoresDoRps is not called on this path.
        identificacao();
        return;
    }
    xml.Grupo("Rps", [&] {
        IdentificadoresDoRps(xml, nota, opcoes);
        identificacao();
    });
}

/// Read as text; written as the provider's schema types it, the note's issue date standing for one left empty.
void DescreverCompetencia(const LeiauteNFSe& xml, TNFSe& nota)
{
    QString& competencia = nota.Competencia;
    // The text is kept as found, between 10 and 19 characters; no date is parsed here, so the
    // member may hold any of the forms that LerCompetencia knows.
    if (xml.Lendo()) {
        xml.Campo(tcStr, "#4", "Competencia", 10, 19, Obrigatorio, competencia, "Data de emissão");
        return;
    }
    // Three ways to write the same element: `texto` sends the string as it stands, `data` sends a
    // given moment, and `convertida` parses the string first and then uses `data`.
    const auto texto = [&](int minimo, int maximo) {
        xml.Campo(tcStr, "#4", "Competencia", minimo, maximo, Obrigatorio, competencia, "Data de emissão");
    };
    // The type decides how much of the moment goes out: tcDat the day in 10 characters, tcDatHor
    // the day and time in 19. The written value stands in for the string, which itself stays as
    // the note has it.
    const auto data = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia, const QDateTime& momento) {
        if (tipo == tcDat)
            xml.Campo(tcDat, "#4", "Competencia", 10, 10, ocorrencia, EscritoComo(competencia, momento.date()),
                      "Data de emissão");
        else
            xml.Campo(tcDatHor, "#4", "Competencia", 19, 19, ocorrencia, EscritoComo(competencia, momento),
                      "Data de emissão");
    };
    // A competence that no form fits, such as "March", leaves an alert with the text in brackets.
    // The alert does not end the function: the field is still handed on, with the invalid moment.
    const auto convertida = [&](TdfeTipoCampo tipo, Ocorrencia ocorrencia) {
        const QDateTime momento = LerCompetencia(competencia);
        if (!momento.isValid())
            xml.Gerador().wAlerta({"#4", "Competencia", "Data de emissão"},
                                  QString(dfe::alerta::kInvalido) + " [" + competencia + ']');
        data(tipo, ocorrencia, momento);
    };

    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    // The providers with service lines do not consult the rows for the competence. An empty one
    // becomes the issue date with its time; a filled one is written as text, with 10 to 19
    // characters.
    if (perfil.Servicos != ServicosV2::Servico) {
        if (competencia.isEmpty())
            data(tcDatHor, Obrigatorio, nota.DataEmissao);
        else
            texto(10, 19);
    } else if (!competencia.isEmpty()) {
        // A filled competence under a single service. "09/03/2026" is written unchanged under
        // Texto10, as the day 2026-03-09 under Data and as 2026-03-09T00:00:00 under DataHora.
        // Texto asks for exactly 19 characters, so it suits a string that already has its time.
        switch (perfil.Competencia) {
        case CompetenciaV2::Texto: texto(19, 19); break;
        case CompetenciaV2::Texto10: texto(10, 10); break;
        case CompetenciaV2::Data: convertida(tcDat, Obrigatorio); break;
        case CompetenciaV2::DataHora: convertida(tcDatHor, Opcional); break;
        }
    } else {
        // Nothing was given: the issue date takes its place with or without the time, or, under
        // Nenhuma, the element is left out.
        switch (perfil.SemCompetencia) {
        case SemCompetenciaV2::DataHora: data(tcDatHor, Opcional, nota.DataEmissao); break;
        case SemCompetenciaV2::Data: data(tcDat, Obrigatorio, nota.DataEmissao); break;
        case SemCompetenciaV2::Nenhuma: break;
        }
    }
}

// Picks the rate's type and occurrence from the provider's row. The amount itself is never scaled
// here, unlike in the first layout, and `escrita` is a yes or no: whether the element is written
// at all.
void DescreverAliquota(const LeiauteNFSe& xml, TNFSe& nota)
{
    TdfeTipoCampo tipo = tcDe4;
    Ocorrencia ocorrencia = Opcional;
    bool escrita = true;
    switch (xml.PerfilDoProvedor.v2.Aliquota) {
    case AliquotaV2::De4: ocorrencia = Obrigatorio; break;
    case AliquotaV2::De2Opcional: tipo = tcDe2; break;
    case AliquotaV2::De2:
        tipo = tcDe2;
        ocorrencia = Obrigatorio;
        break;
    case AliquotaV2::De4Opcional: break;
    // The rate is written just for an issuer that opted for the Simples, and then as optional with
    // four decimals, the values that the variables start with.
    case AliquotaV2::De4NoSimples: escrita = nota.OptanteSimplesNacional == snSim; break;
    }
    xml.Se(escrita).Campo(tipo, "#25", "Aliquota", 1, 5, ocorrencia, nota.Servico.Valores.Aliquota, "Alíquota");
}

// Writes the two discounts in the provider's order. The codes follow the position, not the field:
// whichever comes first is #27 and the second is #28. Under CondicionadoPrimeiro the conditional
// one is therefore #27; under the other settings the unconditional one is. Sempre makes both
// mandatory.
void DescreverDescontos(const LeiauteNFSe& xml, TValores& valores)
{
    const DescontosV2 forma = xml.PerfilDoProvedor.v2.Descontos;
    const bool condicionadoPrimeiro = forma == DescontosV2::CondicionadoPrimeiro;
    const auto condicionado = [&](const LeiauteNFSe& onde, QByteArrayView id) {
        onde.Campo(tcDe2, id, "DescontoCondicionado", 1, 15, ObrigatorioSe(forma == DescontosV2::Sempre),
                   valores.DescontoCondicionado, "Valor Desconto Condicionado");
    };
    condicionado(Lugar(xml, true, condicionadoPrimeiro), "#27");
    xml.Campo(tcDe2, condicionadoPrimeiro ? "#28" : "#27", "DescontoIncondicionado", 1, 15,
              ObrigatorioSe(forma == DescontosV2::Sempre || forma == DescontosV2::SoIncondicionado),
              valores.DescontoIncondicionado, "Valor Desconto Incondicionado");
    // SoIncondicionado fails this condition and the one of the first place too, so the conditional
    // discount is not written anywhere.
    condicionado(Lugar(xml, false, !condicionadoPrimeiro && forma != DescontosV2::SoIncondicionado), "#28");
}

// Writes the amounts of a single service. The federal taxes, the ISS and the discounts each have
// their own setting in the provider's row, while ValoresSempre overrides several of them at once.
void DescreverValores(const LeiauteNFSe& xml, TNFSe& nota)
{
    TValores& valores = nota.Servico.Valores;
    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    const bool sempre = perfil.ValoresSempre;
    // The taxes can be made mandatory in two ways: with all the amounts, or alone through their
    // own bit.
    const bool impostos = sempre || (perfil.Obrigatorios & cvImpostos) != 0;
    const auto valorIss = [&](const LeiauteNFSe& onde, Ocorrencia ocorrencia) {
        onde.Campo(tcDe2, "#21", "ValorIss", 1, 15, ocorrencia, valores.ValorIss, "Valor do Imposto sobre Serviço");
    };
    xml.Grupo("Valores", [&] {
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
        xml.Campo(tcDe2, "#14", "ValorDeducoes", 1, 15, ObrigatorioSe(sempre), valores.ValorDeducoes,
                  "Valor das deduções para ISSQN");
        DescreverImpostosFederais(xml, valores, ObrigatorioSe(impostos));
        xml.Campo(tcDe2, "#23", "OutrasRetencoes", 1, 15, ObrigatorioSe(sempre), valores.OutrasRetencoes,
                  "Valor de Outras Retenções");
        // The ISS has two places. Without ValoresSempre it comes here, before the calculation
        // base, and its own bit decides whether it is mandatory. With ValoresSempre it waits for
        // the call below, always mandatory. SemValorIss is consulted just here, so it has no
        // effect on a provider that also has ValoresSempre.
        valorIss(Lugar(xml, true, !sempre && !perfil.SemValorIss), ObrigatorioNoPerfil(xml, cvValorIss));
        xml.Se(perfil.DeclaracaoAmpliada)
            .Campo(tcDe2, "#24", "BaseCalculo", 1, 15, Opcional, valores.BaseCalculo,
                   "Valor da Base de Cálculo do ISSQN");
        valorIss(Lugar(xml, false, sempre), Obrigatorio);
        DescreverAliquota(xml, nota);
        DescreverDescontos(xml, valores);
    });
}

// Writes the one service of the declaration. The fields are collected in a lambda so that the same
// list can go straight into Servico or one group deeper.
void DescreverServico(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    TDadosServico& servico = nota.Servico;
    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    const bool reduzido = perfil.ServicoReduzido;
    // One handle for all that the reduced service leaves out: the ISS indicator, the list item,
    // the CNAE, the enforceability and the city of incidence. A field that the reduced form must
    // keep has to go through `xml` instead.
    const LeiauteNFSe senaoReduzido = xml.Se(!reduzido);
    const auto conteudo = [&] {
        DescreverValores(xml, nota);
        senaoReduzido.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, servico.Valores.IssRetido,
                            "Indicador de ISS Retido");
        // Two independent reasons to name who withholds: the provider's bit, which holds even for
        // the reduced service and for a note without withholding, or a service that is not reduced
        // whose ISS is not stNormal.
        xml.Se((perfil.Obrigatorios & cvResponsavelRetencao) != 0 ||
               (!reduzido && servico.Valores.IssRetido != stNormal))
            .Campo(tcStr, "#21", "ResponsavelRetencao", 1, 1, Obrigatorio, servico.ResponsavelRetencao,
                   "Indicador de Responsável pela Retenção");
        QString item = servico.ItemListaServico;
        // Forms the list item for the XML alone. "01.07" becomes "0107" under SoDigitos and "1.07"
        // under SemZeroInicial, which drops the zero and keeps the next four characters. "14.01"
        // becomes "1401" under the first and is left as it is under the second.
        if (perfil.Item == ItemV2::SoDigitos)
            item = SomenteNumeros(item);
        else if (perfil.Item == ItemV2::SemZeroInicial && item.startsWith('0'))
            item = item.mid(1, 4);
        senaoReduzido.Campo(tcStr, "#29", "ItemListaServico", 1, 5, ObrigatorioNoPerfil(xml, cvItemListaServico),
                            EscritoComo(servico.ItemListaServico, item), "Lista Prestação de Serviços");
        senaoReduzido.Campo(tcStr, "#30", "CodigoCnae", 1, 7, ObrigatorioNoPerfil(xml, cvCodigoCnae),
                            Digitos(servico.CodigoCnae), "Classificação Nacional de Atividades Econômicas");
        xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20, ObrigatorioNoPerfil(xml, cvCodigoTributacao),
                  Digitos(servico.CodigoTributacaoMunicipio), "Codigo de tributação pelo ISSQN do municipio");
        DescreverDiscriminacao(xml, "#32", "Discriminacao", 1, 2000, Obrigatorio, servico.Discriminacao,
                               opcoes.QuebraDeLinha, "Discriminação do Serviço");
        xml.Campo(tcStr, "#33", "CodigoMunicipio", 1, 7, Obrigatorio, Digitos(servico.CodigoMunicipio),
                  "Código do Município");
        xml.Campo(tcInt, "#34", "CodigoPais", 4, 4, ObrigatorioNoPerfil(xml, cvCodigoPais), servico.CodigoPais,
                  "Código do País");
        // ABase's notes name it Exigibilidade.
        senaoReduzido.Campo(tcStr, "#35", Ou("ExigibilidadeISS", "Exigibilidade"), 1, 1, Obrigatorio,
                            servico.ExigibilidadeISS, "Indicador da Exigibilidade do ISS");
        senaoReduzido.Campo(tcInt, "#36", "MunicipioIncidencia", 7, 7, ObrigatorioNoPerfil(xml, cvMunicipioIncidencia),
                            servico.MunicipioIncidencia, "Municipio de Incidencia");
        xml.Campo(tcStr, "#37", "NumeroProcesso", 1, 30, Opcional, servico.NumeroProcesso, "Número do Processo");
    };
    xml.Grupo("Servico", [&] {
        // The wider declaration wraps the service's fields once more.
        if (perfil.DeclaracaoAmpliada)
            xml.Grupo("tcDadosServico", conteudo);
        else
            conteudo();
    });
}

/// The service lines of fintelISS, in ListaServicos, and of SystemPro, right in the declaration.
void DescreverListaServicos(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    // Each line takes its amounts and its description from the item, but the rest, such as the ISS
    // indicator, the list item, the city and the enforceability, comes from the one service of the
    // note and is repeated in each line. A change to those shared fields therefore shows in all
    // the lines.
    TDadosServico& servico = nota.Servico;
    const bool systemPro = xml.PerfilDoProvedor.v2.Servicos == ServicosV2::Itens;
    const auto itens = [&] {
        // An empty ItemServico leaves no line to write, and the service's own amounts do not take
        // its place. No upper limit is set on the list here.
        xml.Lista("Servico", {}, servico.ItemServico, [&](TItemServicoCollectionItem& item) {
            xml.Grupo("Valores", [&] {
                xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, item.ValorServicos, "Valor do Serviço");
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
                // With lines right in the declaration each line carries its own federal taxes, all
                // mandatory. In the other form the taxes appear once, among the totals of
                // DescreverValoresServico.
                if (systemPro)
                    DescreverImpostosFederais(xml, item, Obrigatorio);
            });
            xml.Campo(tcStr, "#20", "IssRetido", 1, 1, Obrigatorio, servico.Valores.IssRetido,
                      "Indicador de ISS Retido");
            xml.Campo(tcStr, "#29", "ItemListaServico", 1, 5, Obrigatorio, servico.ItemListaServico,
                      "Lista Prestação de Serviços");
            xml.Campo(tcStr, "#30", "CodigoCnae", 1, 7, Opcional, Digitos(servico.CodigoCnae),
                      "Classificação Nacional de Atividades Econômicas");
            xml.Campo(tcStr, "#31", "CodigoTributacaoMunicipio", 1, 20, Opcional,
                      Digitos(servico.CodigoTributacaoMunicipio), "Codigo de tributação pelo ISSQN do municipio");
            DescreverDiscriminacao(xml, "#32", "Discriminacao", 1, 2000, Obrigatorio, item.Discriminacao,
                                   opcoes.QuebraDeLinha, "Discriminação do Serviço");
            xml.Campo(tcStr, "#33", "CodigoMunicipio", 1, 7, Obrigatorio, Digitos(servico.CodigoMunicipio),
                      "Código do Município");
            xml.Campo(tcInt, "#34", "CodigoPais", 4, 4, Opcional, servico.CodigoPais, "Código do País");
            // Written under this one name; the alternative name that DescreverServico accepts is
            // not offered for lines.
            xml.Campo(tcStr, "#35", "ExigibilidadeISS", 1, 1, Obrigatorio, servico.ExigibilidadeISS,
                      "Indicador da Exigibilidade do ISS");
            xml.Campo(tcInt, "#36", "MunicipioIncidencia", 7, 7, Opcional, servico.MunicipioIncidencia,
                      "Municipio de Incidencia");
            xml.Campo(tcStr, "#37", "NumeroProcesso", 1, 30, Opcional, servico.NumeroProcesso, "Número do Processo");
            // The withholder is named just in this form and when the ISS is not stNormal; the
            // lines inside ListaServicos do not have the field.
            if (systemPro)
                xml.Se(servico.Valores.IssRetido != stNormal)
                    .Campo(tcStr, "#21", "ResponsavelRetencao", 1, 1, Obrigatorio, servico.ResponsavelRetencao,
                           "Indicador de Responsável pela Retenção");
        });
    };
    if (systemPro)
        itens();
    else
        xml.Grupo("ListaServicos", itens);
}

/// fintelISS's totals.
void DescreverValoresServico(const LeiauteNFSe& xml, TValores& valores)
{
    // Comes near the end of the declaration, from DescreverEncerramento, and not beside the lines
    // that it sums up. The totals are taken from the note as they stand: nothing here adds the
    // lines together, so the caller must have filled both consistently.
    xml.Grupo("ValoresServico", [&] {
        DescreverImpostosFederais(xml, valores, Opcional);
        xml.Campo(tcDe2, "#21", "ValorIss", 1, 15, Obrigatorio, valores.ValorIss, "Valor do Imposto sobre Serviço");
        xml.Campo(tcDe2, "#13", "ValorLiquidoNfse", 1, 15, Obrigatorio, valores.ValorLiquidoNfse,
                  "Valor Liquido da NFS-e");
        xml.Campo(tcDe2, "#13", "ValorServicos", 1, 15, Obrigatorio, valores.ValorServicos, "Valor do Serviço");
    });
}

// Writes the issuer, whose document always goes in a CpfCnpj group in this layout.
void DescreverPrestador(const LeiauteNFSe& xml, TNFSe& nota)
{
    TIdentificacaoPrestador& prestador = nota.Prestador;
    xml.Grupo("Prestador", [&] {
        DescreverCpfCnpj(xml, "#34", prestador.Cnpj);
        // The name comes from PrestadorServico, another member of the note than the Prestador that
        // supplies the rest of the group. It is mandatory, so that member must be filled for these
        // providers.
        if (xml.PerfilDoProvedor.v2.DeclaracaoAmpliada)
            xml.Campo(tcStr, "#35", "RazaoSocial", 1, 115, Obrigatorio, nota.PrestadorServico.RazaoSocial,
                      "Razão Social ou Nome");
        xml.Campo(tcStr, "#35", "InscricaoMunicipal", 1, 15, Opcional, prestador.InscricaoMunicipal,
                  "Inscrição Municipal");
        // The access's secrets go to the provider and are not read back.
        const LeiauteNFSe acesso = xml.SoEscrito(xml.PerfilDoProvedor.v2.SenhaNoPrestador);
        // Mandatory wherever the provider's row asks for them, and left out for all the other
        // providers.
        acesso.Campo(tcStr, "#36", "Senha", 1, 255, Obrigatorio, prestador.Senha, "Senha");
        acesso.Campo(tcStr, "#37", "FraseSecreta", 1, 255, Obrigatorio, prestador.FraseSecreta, "Frase Secreta");
    });
}

// Writes the taker under the name that the provider uses and reads it under either one.
void DescreverTomador(const LeiauteNFSe& xml, TDadosTomador& tomador)
{
    // Chosen before the test for an empty taker, so the empty element and the full group bear the
    // same name.
    const Tags grupo =
        xml.PerfilDoProvedor.v2.TomadorServico ? Ou("TomadorServico", "Tomador") : Ou("Tomador", "TomadorServico");
    // An empty element in place of a group with nothing to say.
    if (xml.Escrevendo() && TomadorSemDados(tomador)) {
        xml.Campo(tcStr, "#", grupo, 0, 1, Obrigatorio, EscritoComo(tomador.RazaoSocial, ""));
        return;
    }
    TIdentificacaoTomador& identificacao = tomador.IdentificacaoTomador;
    xml.Grupo(grupo, [&] {
        // The state alone decides: "EX" leaves the identification out, and no setting brings it
        // back. A taker inside the country gets the group even when it has neither document nor
        // registration, which differs from the first layout.
        xml.Se(tomador.Endereco.UF != "EX").Grupo("IdentificacaoTomador", [&] {
            DescreverCpfCnpj(xml, "#36", identificacao.CpfCnpj);
            xml.Campo(tcStr, "#37", "InscricaoMunicipal", 1, 15, Opcional, identificacao.InscricaoMunicipal,
                      "Inscrição Municipal");
        });
        xml.Campo(tcStr, "#38", "RazaoSocial", 1, 115, Opcional, tomador.RazaoSocial, "Razão Social ou Nome");
        // Asks for the country's code and keeps the defaults for the rest: the city by its code,
        // and an optional complement.
        DescreverEnderecoDoTomador(xml, tomador.Endereco, {.CodigoPais = true});
        DescreverContatoDoTomador(xml, tomador.Contato);
    });
}

// A name or a document opens the group. The identification stands in a group of its own, followed
// by the name, while the first layout has all of them side by side with the name first.
void DescreverIntermediario(const LeiauteNFSe& xml, TIdentificacaoIntermediarioServico& intermediario)
{
    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    const bool virtual_ = perfil.IntermediarioCompleto;
    xml.Se(!intermediario.RazaoSocial.isEmpty() || !intermediario.CpfCnpj.isEmpty()).Grupo("Intermediario", [&] {
        xml.Grupo("IdentificacaoIntermediario", [&] {
            // The double form is for writing alone; a reader takes the ordinary CpfCnpj whatever
            // the provider.
            if (virtual_ && xml.Escrevendo()) {
                // Both elements, the one that does not apply empty.
                const QString digitos = SomenteNumeros(intermediario.CpfCnpj);
                // Decides which element gets the digits. When it is true, Cnpj has them and Cpf is
                // empty; otherwise the reverse, so a document that is not a CNPJ goes out as a
                // CPF. The unused element also gets an empty description.
                const bool cnpj = EhCnpj(digitos);
                xml.Grupo("CpfCnpj", [&] {
                    xml.Campo(tcStr, "#49", "Cpf", 11, 11, Obrigatorio,
                              EscritoComo(intermediario.CpfCnpj, cnpj ? QString() : digitos), cnpj ? "" : "CPF");
                    xml.Campo(tcStr, "#49", "Cnpj", 14, 14, Obrigatorio,
                              EscritoComo(intermediario.CpfCnpj, cnpj ? digitos : QString()), cnpj ? "CNPJ(MF)" : "");
                });
            } else {
                DescreverCpfCnpj(xml, "#49", intermediario.CpfCnpj);
            }
            // Mandatory under IntermediarioCompleto, so an intermediary without a registration
            // still gets the element there; optional for the others.
            xml.Campo(tcStr, "#50", "InscricaoMunicipal", 1, 15, ObrigatorioSe(virtual_),
                      intermediario.InscricaoMunicipal, "Inscrição Municipal");
        });
        xml.Campo(tcStr, "#48", "RazaoSocial", 1, 115, ObrigatorioNoPerfil(xml, cvRazaoDoIntermediario),
                  intermediario.RazaoSocial, "Razão Social ou Nome");
    });
}

// Writes what closes the declaration: the tax regime and indicators and, by provider, the other
// information, the totals and the environment.
void DescreverEncerramento(const LeiauteNFSe& xml, TNFSe& nota)
{
    xml.Se(nota.RegimeEspecialTributacao != retNenhum)
        .Campo(tcStr, "#6", "RegimeEspecialTributacao", 1, 1, Opcional, nota.RegimeEspecialTributacao,
               "Regime Especial de Tributação do ISSQN");
    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    const bool ampliada = perfil.DeclaracaoAmpliada;
    // The wider declaration puts one more field here, which takes #7 and moves the next two codes
    // on by one: OptanteSimplesNacional goes from #7 to #8 and IncentivoFiscal from #8 to #9.
    if (ampliada)
        xml.Campo(tcStr, "#7", "NaturezaOperacao", 1, 1, Obrigatorio, nota.NaturezaOperacao,
                  "Indicador de Natureza de Operação");
    const LeiauteNFSe senaoReduzido = xml.Se(!perfil.ServicoReduzido);
    senaoReduzido.Campo(tcStr, ampliada ? "#8" : "#7", "OptanteSimplesNacional", 1, 1, Obrigatorio,
                        nota.OptanteSimplesNacional, "Indicador do Optante pelo Simples Nacional");
    // This layout's element is filled from IncentivadorCultural, the same member that the first
    // layout writes under its own name.
    senaoReduzido.Campo(tcStr, ampliada ? "#9" : "#8", "IncentivoFiscal", 1, 1, Obrigatorio, nota.IncentivadorCultural,
                        "Indicador de Incentivo Fiscal");
    // The minimum size of 0 lets an empty text through the size check.
    if (ampliada)
        xml.Campo(tcStr, "#9", "OutrasInformacoes", 0, 255, Opcional, nota.OutrasInformacoes, "Outras Informações");
    // Lista alone has the totals; the form with lines right in the declaration carries its taxes
    // in each line instead.
    if (perfil.Servicos == ServicosV2::Lista)
        DescreverValoresServico(xml, nota.Servico.Valores);
    xml.Se(perfil.AmbienteNoFim)
        .Campo(tcStr, "#9", "Producao", 1, 1, Obrigatorio, nota.Producao, "Identificação do Ambiente");
}

} // namespace

// Lays out the whole declaration. The calls below run in the order of the elements in the XML, and
// the provider's row decides the wrapper, the form of the services and the place of the
// competence.
void DescreverDeclaracaoV2(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes)
{
    const PerfilV2& perfil = xml.PerfilDoProvedor.v2;
    // Held in a lambda so that the same content can stand in the current group or inside the
    // wrapper of the wider declaration.
    const auto declaracao = [&] {
        xml.Grupo("InfDeclaracaoPrestacaoServico", [&] {
            IdentificadoresDaDeclaracao(xml, nota, opcoes);
            DescreverRps(xml, nota, opcoes);
            // The competence changes sides: after the service lines for the providers that have
            // them, before the service for the others. DescreverCompetencia makes the same test on
            // Servicos to choose how it is written.
            if (perfil.Servicos != ServicosV2::Servico) {
                DescreverListaServicos(xml, nota, opcoes);
                DescreverCompetencia(xml, nota);
            } else {
                DescreverCompetencia(xml, nota);
                // The city is that of the issuer's address, not the one where the service is done.
                // It is written and never read, so a reader does not get the issuer's city from
                // this element.
                if (perfil.DeclaracaoAmpliada)
                    xml.SoEscrito(true).Campo(tcStr, "#4", "IdCidade", 7, 7, Obrigatorio,
                                              nota.PrestadorServico.Endereco.CodigoMunicipio, "Código do Município");
                DescreverServico(xml, nota, opcoes);
            }
            DescreverPrestador(xml, nota);
            DescreverTomador(xml, nota.Tomador);
            DescreverIntermediario(xml, nota.IntermediarioServico);
            DescreverConstrucaoCivil(xml, nota.ConstrucaoCivil);
            DescreverEncerramento(xml, nota);
        });
    };
    if (perfil.DeclaracaoAmpliada)
        xml.Grupo("tcDeclaracaoPrestacaoServico", declaracao);
    else
        declaracao();
}

} // namespace velvora::nfse
