#include "dfe/nfse/gerador.h"

#include "base/texto.h"
#include "dfe/municipios/siafi.h"
#include "dfe/nfse/escritores/escrita.h"
#include "dfe/xml/texto_xml.h"

#include <QDate>

namespace velvora::nfse {

void TNFSeG::SetCNPJ(const QString& valor)
{
    cnpj_ = SomenteNumeros(valor);
}

void TNFSeG::SetCNPJPrefeitura(const QString& valor)
{
    cnpjPrefeitura_ = SomenteNumeros(valor);
}

namespace {

QString VerdadeiroOuFalso(bool valor)
{
    return valor ? "true" : "false";
}

/// The entity number that Equiplano gives each of its cities; empty for any other.
QString CodIBGEToIdEntidade(int codigo)
{
    static constexpr std::pair<int, const char*> entidades[] = {
        {4102307, "23"}, {4104501, "50"}, {4104659, "141"}, {4107207, "68"}, {4108403, "35"},  {4109807, "332"},
        {4120606, "28"}, {4122008, "19"}, {4123501, "54"},  {4126306, "61"}, {4127106, "260"}, {4127700, "136"}};
    for (const auto& [ibge, entidade] : entidades)
        if (ibge == codigo)
            return entidade;
    return {};
}

/// A number in its shortest decimal form, with "." and without thousands: "1500", "1500.5", "0.1".
QString DecimalCurto(Currency valor)
{
    return QString::number(valor.ToDouble(), 'f', QLocale::FloatingPointShortest);
}

/// The identifier of an EL batch: the RPS's number and series, zero-filled on the left to 15 characters.
QString IdLoteEL(const QString& numeroRps, const QString& serieRps)
{
    return (QString(15, '0') + SomenteNumeros(numeroRps) + serieRps).right(15);
}

/// The identifier of a Tecnos batch: "1", the year, the CNPJ and the batch number padded to 16 digits.
QString IdLoteTecnos(const QString& cnpj, const QString& numeroLote)
{
    bool numero = false;
    const qint64 lote = numeroLote.toLongLong(&numero);
    const QString digitos = QString::number(numero ? lote : 1).rightJustified(16, '0', true);
    return '1' + QString::number(QDate::currentDate().year()).rightJustified(4, '0') + cnpj + digitos;
}

} // namespace

void TNFSeG::PrepararAtributos()
{
    aVersao.clear();
    if (!VersaoDados.isEmpty()) {
        const QString nome = Entre(Provedor, {profintelISS, proSP}) ? "Versao" : "versao";
        aVersao = AtributoXml(nome, VersaoDados).toUtf8();
    }
    if (Entre(Provedor,
              {proTiplan,   proISSNET,   proWebISS,   proGINFES,  proAbaco,   proBetha,       proGovBR,  proRecife,
               proSimplISS, proThema,    proRJ,       proFISSLEX, proGoiania, proIssCuritiba, proNatal,  proSpeedGov,
               proPronim,   proSalvador, proDBSeller, proLexsom,  proTinus,   proSJP,         proAgiliv2}))
        aVersao.clear();

    aNameSpace = Entre(Provedor, {proSimplISS, proEL}) ? ' ' + NameSpaceDad.toUtf8() : QByteArray();

    switch (Provedor) {
    case proWebISS: IdLote = "Lote" + cnpj_ + IM + NumeroLote; break;
    case ProTecnos: IdLote = IdLoteTecnos(cnpj_, NumeroLote); break;
    case proEL: IdLote = IdLoteEL(NumeroRps, SerieRps); break;
    case proSalvador: IdLote = "Lote" + NumeroLote; break;
    case proSiam: IdLote = "Lote_" + NumeroLote + '_' + QDateTime::currentDateTime().toString("ddMMyyyy_HHmmss"); break;
    case proBethav2: IdLote = "lote" + NumeroLote; break;
    default: IdLote = NumeroLote;
    }

    aIdentificador.clear();
    if (!Identificador.isEmpty() && !Entre(Provedor, {proGovBR, proPronim}))
        aIdentificador = AtributoXml(Identificador, IdLote).toUtf8();

    if (Prefixo3Configurado.isNull())
        Prefixo3Configurado = Prefixo3;
    if (Entre(Provedor, {proBetha, proBethav2}))
        Prefixo3.clear();
}

QByteArray TNFSeG::Terminar()
{
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    return Gerador.ArquivoFormatoXML;
}

QByteArray TNFSeG::Gera_DadosMsgGerarNFSe()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    const Escrita xml(Gerador);

    switch (Provedor) {
    case proWebISS:
    case proBHISS:
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("LoteRps" + aIdentificador + aVersao);
        Gerador.Prefixo = Prefixo4.toUtf8();
        xml.Campo(tcStr, "#1", "NumeroLote", 1, 15, Obrigatorio, NumeroLote);
        xml.Campo(tcStr, "#2", "Cnpj", 14, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#3", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
        xml.Campo(tcInt, "#4", "QuantidadeRps", 1, 2, Obrigatorio, QtdeNotas);
        Gerador.wTexto('<' + Prefixo4.toUtf8() + "ListaRps>" + Notas + "</" + Prefixo4.toUtf8() + "ListaRps>");
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("/LoteRps");
        break;
    case proAgili:
        xml.Campo(tcStr, "", "UnidadeGestora", 14, 14, Obrigatorio, cnpjPrefeitura_);
        Gerador.wTexto(Notas);
        break;
    case proSP:
        Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
        Gerador.wGrupoNFSe("CPFCNPJRemetente");
        if (cnpj_.size() > 11)
            xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        else
            xml.Campo(tcStr, "#1", "CPF", 11, 11, Obrigatorio, cnpj_);
        Gerador.wGrupoNFSe("/CPFCNPJRemetente");
        Gerador.wGrupoNFSe("/Cabecalho");
        Gerador.wTexto(Notas);
        break;
    case proIssDSF:
    case proEquiplano:
    case proEL:
    case proInfisc:
    case proInfiscv11: break;
    default: Gerador.wTexto(Notas);
    }

    QByteArray mensagem = Terminar();
    // These providers issue no note from a single request.
    if (Entre(Provedor, {proNenhum, proTiplan,    proISSNET,      proGINFES, proIssDSF,   proProdemge, proAbaco,
                         proBetha,  proEquiplano, proISSIntel,    proGovBR,  proSimplISS, proThema,    proRJ,
                         proBetim,  proFISSLEX,   proIssCuritiba, proNatal,  proSpeedGov, proPronim,   proActcon,
                         proInfisc, proSalvador,  proDBSeller,    proLexsom, proABRASFv1, proABRASFv2, proNFSeBrasil,
                         proTinus,  proSiam,      proInfiscv11}))
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgCancelarNFSe()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    CorpoDoCancelamento();
    QByteArray mensagem = Terminar();
    if (Entre(Provedor, {proNenhum, proABRASFv1, proABRASFv2, proSiam}))
        mensagem.clear();
    return mensagem;
}

void TNFSeG::CorpoDoCancelamento()
{
    const Escrita xml(Gerador);
    const QByteArray p3 = Prefixo3.toUtf8(), p4 = Prefixo4.toUtf8();
    const auto cnpjDoPrestador = [&](QByteArrayView id) {
        if (VersaoNFSe != ve100 || Entre(Provedor, {pro4R, proActcon}))
            xml.CpfCnpj(id, cnpj_);
        else
            xml.Campo(tcStr, id, "Cnpj", 14, 14, Obrigatorio, cnpj_);
    };

    switch (Provedor) {
    case proAgili:
    case proAgiliv2:
        Gerador.Prefixo = p4;
        xml.Grupo("IdentificacaoNfse", [&] {
            xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
            const auto prestador = [&] {
                xml.CpfCnpj("#2", cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            };
            if (VersaoNFSe == ve100)
                xml.Grupo("IdentificacaoPrestador", [&] {
                    xml.Campo(tcStr, "", "ChaveDigital", 1, 32, Obrigatorio, ChaveAcessoPrefeitura);
                    prestador();
                });
            else
                prestador();
        });
        xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
        if (VersaoNFSe == ve100) {
            xml.Campo(tcStr, "#1", "JustificativaCancelamento", 1, 255, Obrigatorio, MotivoCanc);
            xml.Campo(tcStr, "", "Versao", 4, 4, Obrigatorio, "1.00");
        }
        break;
    case proCONAM: CancelamentoCONAM(); break;
    case proEgoverneISS:
        Gerador.Prefixo = "rgm:";
        xml.Campo(tcStr, "#1", "ChaveAutenticacao", 1, 36, Obrigatorio, ChaveAcessoPrefeitura);
        xml.Campo(tcStr, "#1", "Homologacao", 4, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "NumeroNota", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proEquiplano:
        Gerador.Prefixo.clear();
        xml.Grupo("prestador", [&] {
            xml.Campo(tcStr, "#1", "nrInscricaoMunicipal", 1, 15, Obrigatorio, IM);
            xml.Campo(tcStr, "#1", "cnpj", 14, 14, Obrigatorio, cnpj_);
            xml.Campo(tcStr, "#1", "idEntidade", 1, 3, Obrigatorio, CodIBGEToIdEntidade(CodMunicipio));
        });
        xml.Campo(tcStr, "#1", "nrNfse", 1, 15, Obrigatorio, NumeroNFSe);
        xml.Campo(tcStr, "#1", "dsMotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
        break;
    case proEL:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "identificacaoPrestador", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#2", "numeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proGINFES:
        Gerador.Prefixo.clear();
        xml.Grupo("Prestador", [&] {
            xml.ComPrefixo(p4, [&] {
                xml.Campo(tcStr, "#1", "Cnpj", 14, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            });
        });
        xml.Campo(tcStr, "#3", "NumeroNfse", 1, 15, Obrigatorio, NumeroNFSe);
        break;
    case proGoverna:
        Gerador.Prefixo = p4;
        xml.Grupo("LoteCancelamento", [&] {
            xml.ComPrefixo(p3, [&] {
                xml.Campo(tcStr, "", "CodCadBic", 1, 15, Obrigatorio, IM);
                xml.Campo(tcStr, "", "VrsArq", 1, 1, Obrigatorio, CodMunicipio == 3104007 ? "4" : "1");
                xml.Campo(tcStr, "", "ChvAcs", 30, 30, Obrigatorio, ChaveAcessoPrefeitura);
                Gerador.wTexto(Notas);
            });
        });
        break;
    case proInfisc:
    case proInfiscv11:
        Gerador.Prefixo.clear();
        xml.Campo(tcStr, "#1", "CNPJ", 14, 14, Obrigatorio, cnpj_);
        Gerador.wTexto(Notas);
        break;
    case proIssDSF: CancelamentoISSDSF(); break;
    case proIssCuritiba:
        Gerador.Prefixo.clear();
        xml.Grupo("InfPedidoCancelamento", [&] {
            xml.Grupo("IdentificacaoNfse", [&] {
                xml.Campo(tcStr, "#1", "Cnpj", 14, 14, Obrigatorio, cnpj_);
                xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
                xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
            });
        });
        break;
    case proNFSeBrasil: Gerador.wTexto(NumeroRps.toUtf8()); break;
    case proSP: CancelamentoSP(); break;
    default:
        Gerador.Prefixo = p4;
        xml.Grupo("IdentificacaoNfse", [&] {
            xml.Campo(tcStr, "#3", "Numero", 1, 15, Obrigatorio, NumeroNFSe);
            cnpjDoPrestador("#2");
            xml.Campo(tcStr, "#2", "InscricaoMunicipal", 1, 15, Obrigatorio, IM);
            xml.Campo(tcInt, "#2", "CodigoMunicipio", 1, 7, Obrigatorio, CodMunicipio);
        });
        xml.Campo(tcStr, "#1", "CodigoCancelamento", 1, 1, Obrigatorio, CodigoCanc);
        if (Entre(Provedor, {proPublica, ProTecnos, proFriburgo}))
            xml.Campo(tcStr, "#1", "MotivoCancelamento", 1, 255, Obrigatorio, MotivoCanc);
        Gerador.wTexto("</" + p4 + "InfPedidoCancelamento>");
    }
}

void TNFSeG::CancelamentoCONAM()
{
    // Written as plain elements, each value escaped: the login and the reason are the user's own text.
    const auto elemento = [this](const QString& tag, QStringView valor) {
        Gerador.wTexto(('<' + tag + '>' + EscaparXml(valor) + "</" + tag + '>').toUtf8());
    };
    Gerador.Prefixo.clear();
    Gerador.wGrupoNFSe(R"(Sdt_cancelanfe xmlns="NFe")");
    Gerador.wGrupoNFSe("Login");
    elemento("CodigoUsuario", UserWeb);
    elemento("CodigoContribuinte", SenhaWeb);
    Gerador.wGrupoNFSe("/Login");
    Gerador.wGrupoNFSe("Nota");
    elemento("SerieNota", SerieNFSe);
    elemento("NumeroNota", NumeroNFSe);
    elemento("SerieRPS", SerieRps);
    elemento("NumeroRps", NumeroRps);
    elemento("ValorNota", DecimalCurto(ValorNota));
    elemento("MotivoCancelamento", MotivoCanc);
    elemento("PodeCancelarGuia", u"S");
    Gerador.wGrupoNFSe("/Nota");
    Gerador.wGrupoNFSe("/Sdt_cancelanfe");
}

void TNFSeG::CancelamentoISSDSF()
{
    const Escrita xml(Gerador);
    Gerador.Prefixo.clear();
    xml.Grupo("Cabecalho", [&] {
        xml.Campo(tcStr, "#1", "CodCidade", 4, 4, Obrigatorio, municipios::CodIBGEToCodSiafi(CodMunicipio));
        xml.Campo(tcStr, "#1", "CPFCNPJRemetente", 11, 14, Obrigatorio, cnpj_);
        xml.Campo(tcStr, "#1", "transacao", 1, 5, Obrigatorio, VerdadeiroOuFalso(Transacao));
        xml.Campo(tcStr, "#1", "Versao", 1, 5, Obrigatorio, VersaoXML);
    });
    Gerador.wTexto("<Lote" + aIdentificador + '>' + Notas + "</Lote>");
}

void TNFSeG::CancelamentoSP()
{
    const Escrita xml(Gerador);
    Gerador.wGrupoNFSe("Cabecalho" + aVersao + R"( xmlns="")");
    Gerador.wGrupoNFSe("CPFCNPJRemetente");
    Gerador.wCampoCNPJCPF("", "", cnpj_);
    Gerador.wGrupoNFSe("/CPFCNPJRemetente");
    xml.Campo(tcStr, "#3", "transacao", 1, 5, Opcional, VerdadeiroOuFalso(Transacao));
    Gerador.wGrupoNFSe("/Cabecalho");
    xml.Grupo("Detalhe", R"( xmlns="")", [&] {
        xml.Grupo("ChaveNFe", [&] {
            xml.Campo(tcStr, "", "InscricaoPrestador", 1, 11, Obrigatorio, IM);
            xml.Campo(tcStr, "", "NumeroNFe", 1, 12, Obrigatorio, NumeroNFSe);
        });
        xml.Campo(tcStr, "", "AssinaturaCancelamento", 1, 2000, Obrigatorio, AssinaturaCan);
    });
}

QByteArray TNFSeG::Gera_DadosMsgSubstituirNFSe()
{
    const QByteArray cancelamento = Gera_DadosMsgCancelarNFSe();
    // The request that the service opened before the cancellation: its name and its configured prefix.
    const QByteArray pedido = Entre(Provedor, {proAgili, proAgiliv2}) ? "PedidoCancelamento" : "Pedido";
    QByteArray mensagem = cancelamento + "</" + Prefixo3Configurado.toUtf8() + pedido + '>' + Notas;
    PossuiAlertas = !Gerador.ListaDeAlertas.isEmpty();
    if (Provedor == proNenhum)
        mensagem.clear();
    return mensagem;
}

QByteArray TNFSeG::Gera_DadosMsgAbrirSessao()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    if (Provedor == proEL) {
        const Escrita xml(Gerador);
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("autenticarContribuinte");
        xml.ComPrefixo(Prefixo4.toUtf8(), [&] {
            xml.Campo(tcStr, "#1", "identificacaoPrestador", 14, 14, Obrigatorio, cnpj_);
            xml.Campo(tcStr, "#2", "senha", 1, 14, Obrigatorio, SenhaWeb);
        });
        Gerador.wGrupoNFSe("/autenticarContribuinte");
    }
    return Terminar();
}

QByteArray TNFSeG::Gera_DadosMsgFecharSessao()
{
    PrepararAtributos();
    Gerador.ArquivoFormatoXML.clear();
    if (Provedor == proEL) {
        const Escrita xml(Gerador);
        Gerador.Prefixo = Prefixo3.toUtf8();
        Gerador.wGrupoNFSe("finalizarSessao");
        xml.ComPrefixo(Prefixo4.toUtf8(),
                       [&] { xml.Campo(tcStr, "#1", "hashIdentificador", 1, 40, Obrigatorio, HashIdent); });
        Gerador.wGrupoNFSe("/finalizarSessao");
    }
    return Terminar();
}

} // namespace velvora::nfse
