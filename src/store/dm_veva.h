// The owner of the fiscal components, which live for the whole run. It has no rules of its own beyond setting them
// up for the current company.
//
// To add one, declare it here and construct it in the source file. Include the header of each one that you use.
#pragma once

#include <memory>

namespace velvora::ecf {
class TVEVaEAD;
class TVEVaECF;
class TVEVaECFVirtual;
} // namespace velvora::ecf

namespace velvora::cte {
class TVEVaCTe;
}

namespace velvora::nfe {
class TVEVaNFe;
class TVEVaNFeDANFEClass;
} // namespace velvora::nfe

namespace velvora::nfse {
class TVEVaNFSe;
class TVEVaNFSeDANFSeClass;
} // namespace velvora::nfse

namespace velvora::net {
class TVEVaMail;
}

namespace velvora::escpos {
class TVEVaPosPrinter;
}

namespace velvora::sat {
class TVEVaSAT;
class TVEVaSATExtratoESCPOS;
class TVEVaSATExtratoFortesClass;
} // namespace velvora::sat

namespace velvora {

struct Configuracao;
struct Contexto;

class TDmVeVa {
public:
    explicit TDmVeVa(Contexto& contexto);
    ~TDmVeVa();

    enum class ModeloDeNota { NFe, NFCe };
    /// Sets the NF-e component, and links and sets the model's print layout, from the last company load.
    void ConfiguraNFe(ModeloDeNota modelo = ModeloDeNota::NFe);
    /// Sets the SAT component, and links and sets the extract that the company chose. Nothing is loaded or opened.
    void ConfiguraSAT(const Configuracao& config);
    /// The same, and makes the folders of the SAT's files.
    void AjustaVEVaSAT(const Configuracao& config);
    void ConfiguraRedeSAT(const Configuracao& config);

    Contexto& ctx;

    const std::unique_ptr<nfe::TVEVaNFe> VEVaNFe1;
    /// The print layouts need a display, so app/ supplies them.
    std::unique_ptr<nfe::TVEVaNFeDANFEClass> DANFE, DANFCe;

    /// Reach the printer through PAFECF->Impressora(), which sets it up and activates it.
    const std::unique_ptr<ecf::TVEVaECF> VEVaECF1;
    /// Serves the model ecfECFVirtual, with its memory in the installation's folder.
    const std::unique_ptr<ecf::TVEVaECFVirtual> VEVaECFVirtual1;
    const std::unique_ptr<class TFuncoesPAF> PAFECF;
    /// Signs with the installation's key, "chave_ead.pem", which is made on first use.
    const std::unique_ptr<ecf::TVEVaEAD> VEVaEAD1;

    /// Issues the service orders' NFS-e; its DANFSe is linked at start-up, so that it always has one to print with.
    const std::unique_ptr<nfse::TVEVaNFSe> VEVaNFSe1;
    /// Supplied by app/, like the DANFE. Setting it links it to VEVaNFSe1.
    void SetDANFSe(std::unique_ptr<nfse::TVEVaNFSeDANFSeClass> danfse);
    /// Sets VEVaNFSe1 from "Config_NFSe.ini", read anew (a missing file is reported and gives the defaults), with
    /// MailNFSe as its mail account when the file names a whole one.
    void ConfiguraNFSe();
    const std::unique_ptr<net::TVEVaMail> MailNFSe;

    /// Reads the CT-e that carriers send. No print layout or mail is linked to it.
    const std::unique_ptr<cte::TVEVaCTe> VEVaCTe1;

    const std::unique_ptr<sat::TVEVaSAT> VEVaSAT1;
    const std::unique_ptr<escpos::TVEVaPosPrinter> VEVaPosPrinter1;
    const std::unique_ptr<sat::TVEVaSATExtratoESCPOS> ExtratoESCPOS;
    std::unique_ptr<sat::TVEVaSATExtratoFortesClass> ExtratoEmPagina; ///< Supplied by app/, like the DANFE.

private:
    std::unique_ptr<nfse::TVEVaNFSeDANFSeClass> DANFSe_;
};

} // namespace velvora
