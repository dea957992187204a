#include "dfe/mensagens/cadastro.h"

#include "base/texto.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/validadores.h"

namespace velvora::dfe {
namespace {

/// Some states drop a document's leading zeros.
QString Documento(const QString& numero, int digitos)
{
    return numero.isEmpty() ? QString() : ZerosEsquerda(numero, digitos);
}

TInfCad LerContribuinte(const Trecho& infCad)
{
    const CamposDoGrupo grupo(infCad);
    // The address in its own group, so that a second of a field there is refused; beside the rest without one.
    const Trecho ender = grupo.Filho("ender");
    const CamposDoGrupo endereco(ender ? ender : infCad);
    return {.IE = grupo.Texto("IE"),
            .CNPJ = Documento(grupo.Texto("CNPJ"), kDigitosDoCnpj),
            .CPF = Documento(grupo.Texto("CPF"), kDigitosDoCpf),
            .UF = grupo.Texto("UF"),
            .cSit = grupo.Inteiro("cSit"),
            .indCredNFe = grupo.Inteiro("indCredNFe"),
            .indCredCTe = grupo.Inteiro("indCredCTe"),
            .xNome = grupo.Texto("xNome"),
            .xFant = grupo.Texto("xFant"),
            .xRegApur = grupo.Texto("xRegApur"),
            .CNAE = grupo.Inteiro("CNAE"),
            .dIniAtiv = grupo.Data("dIniAtiv").date(),
            .dUltSit = grupo.Data("dUltSit").date(),
            .dBaixa = grupo.Data("dBaixa").date(),
            .IEUnica = grupo.Texto("IEUnica"),
            .IEAtual = grupo.Texto("IEAtual"),
            .xLgr = endereco.Texto("xLgr"),
            .nro = endereco.Texto("nro"),
            .xCpl = endereco.Texto("xCpl"),
            .xBairro = endereco.Texto("xBairro"),
            .cMun = endereco.Inteiro("cMun"),
            .xMun = endereco.Texto("xMun"),
            .CEP = endereco.Inteiro("CEP")};
}

} // namespace

bool TConsCad::GerarXML()
{
    return Escrever("ConsCad", kFamiliaNFe, [&] {
        EscreverGrupo("infCons", [&] {
            EscreverServico("GP04", "CONS-CAD");
            Gerador.wCampo(tcStr, "GP05", "UF", 2, 2, Obrigatorio, UF, "Sigla da UF");
            if (!IE.isEmpty())
                Gerador.wCampo(tcStr, "GP06", "IE", 2, 14, Obrigatorio, IE, "Inscrição Estadual");
            else if (!CNPJ.isEmpty())
                Gerador.wCampoCNPJCPF("GP07", "CNPJ", CNPJ);
            else if (!CPF.isEmpty())
                Gerador.wCampoCNPJCPF("GP08", "CPF", CPF);
        });
    });
}

bool TRetConsCad::LerXML(const QByteArray& xml)
{
    return Tentar(xml, kFamiliaNFe, [&](const Trecho& documento) {
        const Trecho grupo = documento.Grupo("infCons");
        if (!grupo)
            return false;
        LerCabecalhoDaResposta(grupo);
        const CamposDoGrupo campos(grupo);
        versao = documento.Atributo("versao").Texto();
        CNPJ = Documento(campos.Texto("CNPJ"), kDigitosDoCnpj);
        CPF = Documento(campos.Texto("CPF"), kDigitosDoCpf);
        UF = campos.Texto("UF");
        IE = campos.Texto("IE");
        dhCons = campos.DataHora("dhCons");

        for (const Trecho& item : grupo.Filhos("infCad")) {
            InfCad.push_back(LerContribuinte(item));
            CNPJ = InfCad.back().CNPJ;
            CPF = InfCad.back().CPF;
        }
        if (InfCad.empty())
            InfCad.emplace_back();
        return true;
    });
}

} // namespace velvora::dfe
